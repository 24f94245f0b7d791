"use strict";
// The page around vesk's core: the choices as vesk-export's options, the
// chart and the strip drawn on canvases from the core's drawings, in sRGB,
// pointing and the pin, and the downloads.
(async () => {
    const core = await VeskCore();
    // The page's state in the core: one object, handed to every call.
    const state = core._vesk_new_page();
    const $ = (id) => document.getElementById(id);
    const step = 2.5, chartRetardation = 2500, chartThickness = 50;
    const plates = { red: 551, quarter: 147 };
    // The hint in the words of the device: a finger, or a mouse and keys.
    core._vesk_use_touch(state, matchMedia("(pointer: coarse)").matches ? 1 : 0);
    // A finger hides what it touches: it reads the point this far above it, and shows it.
    const fingerLift = 40;

    // The core's answer: its bytes, or its message when it failed; read
    // before the next call, which may reuse or move them. Text goes to the
    // core on the heap: ccall would copy it onto the small stack, which a
    // long paste overflows.
    function call(name, types, values) {
        const held = values.map((value, i) => {
            if (types[i] !== "string") return null;
            const size = core.lengthBytesUTF8(value) + 1, at = core._malloc(size);
            core.stringToUTF8(value, at, size);
            return at;
        });
        try {
            const at = core.ccall(name, "number", ["number", ...types.map((type) => (type === "string" ? "number" : type))],
                                  [state, ...values.map((value, i) => held[i] ?? value)]);
            return { bytes: core.HEAPU8.subarray(at, at + core._vesk_size(state)), failed: core._vesk_failed(state) !== 0 };
        } finally {
            for (const at of held) if (at !== null) core._free(at);
        }
    }
    const decoder = new TextDecoder();
    const text = (answer) => decoder.decode(answer.bytes);

    const checked = (name) => document.querySelector(`input[name=${name}]:checked`).value;
    // The core's view holds the pin, the thickness and the read-out's words;
    // the page hands it the pointer, taps, keys and fields, and shows what it
    // answers.
    let kelvin = 3200, thickness = 30, pin = null, field = null;
    function shown(answer) {
        const words = text(answer), taken = !answer.failed;
        const [t, p] = text(call("vesk_view_state", [], [])).split(" ");
        // The field follows the keys, and stays as typed while the pointer moves.
        if (Number(t) !== thickness) $("thickness").value = t;
        thickness = Number(t);
        pin = p === undefined ? null : Number(p);
        showPin();
        say(words);
        return taken;
    }

    // The form's choice, handed to the core in numbers before it draws or writes.
    function choose() {
        const light = $("light");
        const illuminant = light.value === "blackbody" ? 0 : light.selectedIndex + 1;
        const polars = { crossed: 0, parallel: 1, both: 2 }[checked("polars")];
        core.ccall("vesk_choose", null, Array(10).fill("number"),
                   [state, checked("space") === "CIE RGB" ? 1 : 0, illuminant, kelvin, checked("eye") === "as-seen" ? 1 : 0,
                    plates[checked("plate")] ?? 0, polars, $("minerals").checked ? 1 : 0, $("anomalous").selectedIndex,
                    $("paper").value === "letter" ? 1 : 0]);
    }
    // The kinds of file, by the download buttons' names' extensions.
    const kinds = { pdf: 0, svg: 1, tif: 2, png: 3, csv: 4 };
    const kindOf = (name) => kinds[name.split(".").pop()];
    const types = { pdf: "application/pdf", svg: "image/svg+xml", tif: "image/tiff", png: "image/png", csv: "text/csv" };
    const blobOf = (answer, name) => new Blob([answer.bytes], { type: types[name.split(".").pop()] });

    function say(message) { $("readout").textContent = message; }

    // Where the page's field lies, in points: left, bottom, right, top, page width, height.
    function readField() {
        choose();
        const answer = call("vesk_field", [], []);
        const v = text(answer).trim().split(" ").map(Number);
        field = { left: v[0], bottom: v[1], right: v[2], top: v[3], width: v[4], height: v[5] };
        window.veskField = field;
    }

    // The strip of the chart shown, into the same pixels each time.
    let stripPixels = null;
    function showStrip() {
        const answer = call("vesk_strip", [], []);
        if (answer.failed) return;
        const [width, height] = text(answer).split(" ").map(Number);
        const canvas = $("strip");
        if (!stripPixels) {
            [canvas.width, canvas.height] = [width, height];
            stripPixels = new ImageData(width, height);
        }
        const from = core._vesk_pixels(state);
        stripPixels.data.set(core.HEAPU8.subarray(from, from + width * height * 4));
        canvas.getContext("2d").putImageData(stripPixels, 0, 0);
    }

    // The page as the core draws it (its commands, described in
    // PageCommands.h, and its images in sRGB), kept for painting again at
    // another size.
    let drawing = null, choices = 0;
    function drawPage() {
        choose();
        const answer = call("vesk_page", [], []);
        if (answer.failed) return text(answer);
        // One command a line, each line ended.
        const commands = text(answer).split("\n").slice(0, -1), pixels = core._vesk_pixels(state);
        const images = new Map();
        for (const line of commands) {
            if (line[0] !== "I") continue;
            const [columns, rows, offset] = line.split(" ").slice(5).map(Number);
            const image = document.createElement("canvas");
            [image.width, image.height] = [columns, rows];
            const bytes = core.HEAPU8.slice(pixels + offset, pixels + offset + columns * rows * 4);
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

    // The chart first, in the frame the choice was made in; the strip after.
    function redraw() {
        const failed = drawPage();
        if (failed) return say(`This choice shows no chart: ${failed}.`);
        readField();
        paint();
        shown(call("vesk_readout", [], []));
        $("space").textContent = (checked("space") === "sRGB" ? "Colours in sRGB, the saved files' own space; " :
            "Colours in sRGB, converted from the saved files' CIE RGB by vesk's engine as a colour-managed viewer " +
            "converts them; ") + "the strip below likewise.";
        // The strip once the chart's frame is painted, unless another choice came first.
        const choice = ++choices;
        requestAnimationFrame(() => setTimeout(() => { if (choice === choices) showStrip(); }));
    }
    // Painted again at a new size, or on a screen of another pixel ratio.
    new ResizeObserver(() => { if (drawing) paint(); }).observe($("chart"));
    (function watchRatio() {
        matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
            if (drawing) paint();
            watchRatio();
        }, { once: true });
    })();

    // The point of the page under the pointer (above a finger), in points
    // from its bottom left.
    let touching = false;
    function pagePoint(event) {
        const box = $("page").getBoundingClientRect();
        const lift = touching ? fingerLift : 0;
        const mark = $("finger");
        mark.hidden = !touching;
        if (touching) {
            mark.style.left = `${event.clientX - box.left}px`;
            mark.style.top = `${event.clientY - lift - box.top}px`;
        }
        return [(event.clientX - box.left) / box.width * field.width,
                field.height - (event.clientY - lift - box.top) / box.height * field.height];
    }

    function showPin() {
        const mark = $("pin"), label = $("pin-label");
        mark.hidden = label.hidden = pin === null || !field;
        if (mark.hidden) return;
        const x = field.left + (field.right - field.left) * (pin + step / 2) / chartRetardation;
        const y = field.bottom + (field.top - field.bottom) * Math.min(thickness, chartThickness) / chartThickness;
        mark.style.left = `${x / field.width * 100}%`;
        mark.style.top = `${(field.height - y) / field.height * 100}%`;
        // Its values beside it, on the side of the field with room, as in the window.
        label.textContent = text(call("vesk_pin_label", [], []));
        const left = pin > chartRetardation / 2;
        label.style.left = left ? "" : `calc(${x / field.width * 100}% + 12px)`;
        label.style.right = left ? `calc(${100 - x / field.width * 100}% + 12px)` : "";
        label.style.top = `calc(${(field.height - y) / field.height * 100}% - ${thickness > 40 ? -8 : 24}px)`;
    }

    $("chart").addEventListener("pointerdown", (event) => { touching = event.pointerType === "touch"; });
    $("chart").addEventListener("pointermove", (event) => {
        touching = event.pointerType === "touch";
        shown(call("vesk_view_point", ["number", "number", "number"], [...pagePoint(event), 1]));
    });
    const away = () => { $("finger").hidden = true; shown(call("vesk_view_point", ["number", "number", "number"], [0, 0, 0])); };
    $("chart").addEventListener("pointerleave", away);
    $("chart").addEventListener("pointercancel", away);
    $("chart").addEventListener("click", (event) => {
        if (shown(call("vesk_view_tap", ["number", "number"], pagePoint(event)))) $("chart").focus();
    });
    // The keys and the buttons below the chart move the pin alike.
    const viewKeys = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, Escape: 4 };
    const nudge = (key) => key in viewKeys && shown(call("vesk_view_key", ["number"], [viewKeys[key]]));
    $("chart").addEventListener("keydown", (event) => { if (nudge(event.key)) event.preventDefault(); });
    const keys = { left: "ArrowLeft", right: "ArrowRight", up: "ArrowUp", down: "ArrowDown" };
    for (const button of document.querySelectorAll("button[data-nudge]"))
        button.addEventListener("click", () => nudge(keys[button.dataset.nudge]));

    // The fields' numbers, once each is taken, to the view.
    const fieldsDone = () => shown(call("vesk_view_fields", ["string", "string"], [String(thickness), String(kelvin)]));
    // The window's inputs, whose rules the core holds.
    const inputs = { thickness: 0, kelvin: 1 };
    // The input's number; otherwise the last good one stays, and the read-out says why.
    // A refusal stands beside its field, tied to it for screen readers.
    function take(id, current) {
        const answer = call("vesk_input_value", ["number", "string", "number"], [inputs[id], $(id).value, current]);
        const refused = $(`${id}-refused`);
        refused.hidden = !answer.failed;
        refused.textContent = answer.failed ? text(answer) : "";
        $(id).setAttribute("aria-invalid", String(answer.failed));
        if (!answer.failed) return Number(text(answer));
        $(id).value = String(current);
        return null;
    }
    $("thickness").addEventListener("change", () => {
        const value = take("thickness", thickness);
        if (value === null) return;
        thickness = value;
        $("thickness").value = String(value);
        fieldsDone();
    });
    $("kelvin").addEventListener("change", () => {
        const value = take("kelvin", kelvin);
        if (value === null) return;
        kelvin = value;
        fieldsDone();
        if ($("light").value === "blackbody") redraw();
    });
    $("choices").addEventListener("submit", (event) => event.preventDefault());
    $("print").addEventListener("click", () => window.print());
    for (const control of document.querySelectorAll("#choices input[type=radio], #choices input[type=checkbox], #light, #anomalous, #paper"))
        control.addEventListener("change", redraw);
    for (const button of document.querySelectorAll("button[data-save]"))
        button.addEventListener("click", () => {
            const name = button.dataset.save;
            choose();
            const answer = call("vesk_export", ["number"], [kindOf(name)]);
            if (answer.failed) return say(text(answer));
            const link = document.createElement("a");
            link.href = URL.createObjectURL(blobOf(answer, name));
            // Named after what it shows, as the window's save dialog names it.
            link.download = text(call("vesk_suggested_name", ["number"], [kindOf(name)]));
            link.click();
            setTimeout(() => URL.revokeObjectURL(link.href), 1000);
        });

    // The help's own words, made and escaped by the core.
    $("reasoning-text").innerHTML = text(call("vesk_reasoning", [], []));
    redraw();
    window.veskShownMs = performance.now();
    document.body.dataset.ready = "yes";
    // The browser compiles code it has run a few times to run it faster:
    // drawing the chart again a few times while the page is idle makes the
    // user's first choice as quick as the next.
    for (let round = 0; round < 4; ++round)
        setTimeout(() => { if (drawPage() === null) paint(); }, 100 * (round + 1));
})();
