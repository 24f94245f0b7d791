"use strict";
// The Michel-Levy page on the page's canvas, as the core draws it, and the
// classic strip below it: the core's drawings, their colours in sRGB.
function PageCanvas({ call, text, pixels, paintPixels }, $) {
    let field = null;
    // Where the page's field lies, in points: left, bottom, right, top, page
    // width, height; the retardation across it, in nm; and whether it names
    // the minerals.
    function readField() {
        const v = text(call("vesk_field", [], [])).trim().split(" ").map(Number);
        field = { left: v[0], bottom: v[1], right: v[2], top: v[3], width: v[4], height: v[5], retardation: v[6],
                  named: v[7] === 1 };
        window.veskField = field;
    }

    // The strip of the chart shown.
    function showStrip() {
        const answer = call("vesk_strip", [], []);
        if (answer.failed) return;
        const [width, height] = text(answer).split(" ").map(Number);
        paintPixels($("strip"), width, height);
    }

    // The page as the core draws it (its commands, described in
    // PageCommands.h, and its images in sRGB), kept for painting again at
    // another size.
    let drawing = null;
    function drawPage() {
        const answer = call("vesk_page", [], []);
        if (answer.failed) return text(answer);
        // One command a line, each line ended.
        const commands = text(answer).split("\n").slice(0, -1);
        const images = new Map();
        for (const line of commands) {
            if (line[0] !== "I") continue;
            const [columns, rows, offset] = line.split(" ").slice(5).map(Number);
            const image = document.createElement("canvas");
            [image.width, image.height] = [columns, rows];
            const bytes = pixels(offset, columns * rows * 4).slice();
            image.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(bytes.buffer), columns, rows), 0, 0);
            images.set(line, image);
        }
        drawing = { commands, images };
        return null;
    }

    // The drawing on the page's canvas, a device pixel a pixel, from points
    // up from the page's bottom left.
    function paint() {
        const canvas = $("page");
        const width = Math.max(1, Math.round(canvas.clientWidth * (window.devicePixelRatio || 1)));
        const scale = width / field.width, height = Math.round(field.height * scale);
        if (canvas.width !== width || canvas.height !== height) [canvas.width, canvas.height] = [width, height];
        const g = canvas.getContext("2d");
        g.fillStyle = "#fff";
        g.fillRect(0, 0, width, height);
        g.fillStyle = g.strokeStyle = "#000";
        g.imageSmoothingEnabled = false;
        const X = (x) => x * scale, Y = (y) => (field.height - y) * scale;
        let font = "", lines = false;
        const stroke = () => { if (lines) g.stroke(); lines = false; };
        for (const line of drawing.commands) {
            const kind = line[0];
            if (kind !== "L") stroke();
            if (kind === "T") {
                // The text after the command's six fields, fitted to the width it was laid out with.
                let at = 0;
                for (let k = 0; k < 6; ++k) at = line.indexOf(" ", at) + 1;
                const [size, x, y, upwards, laidOut] = line.slice(2, at - 1).split(" ").map(Number), words = line.slice(at);
                const wanted = `${size * scale}px Helvetica, Arial, sans-serif`;
                if (wanted !== font) g.font = font = wanted;
                const natural = g.measureText(words).width;
                g.save();
                g.translate(X(x), Y(y));
                if (upwards) g.rotate(-Math.PI / 2);
                if (natural > 0) g.scale(laidOut * scale / natural, 1);
                g.fillText(words, 0, 0);
                g.restore();
                continue;
            }
            const v = line.slice(2).split(" ").map(Number);
            if (kind === "P") {
                g.lineWidth = v[0] * scale;
                g.setLineDash(v[1] > 0 ? [v[1] * scale, v[2] * scale] : []);
            } else if (kind === "L") {
                if (!lines) g.beginPath();
                lines = true;
                g.moveTo(X(v[0]), Y(v[1]));
                g.lineTo(X(v[2]), Y(v[3]));
            } else if (kind === "R") {
                g.strokeRect(X(v[0]), Y(v[1] + v[3]), v[2] * scale, v[3] * scale);
            } else if (kind === "I") {
                g.drawImage(drawing.images.get(line), X(v[0]), Y(v[1] + v[3]), v[2] * scale, v[3] * scale);
            }
        }
        stroke();
    }

    return { readField, showStrip, drawPage, paint, field: () => field, drawn: () => drawing !== null };
}
