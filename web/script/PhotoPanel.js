"use strict";
// Reading a photograph: the browser decodes it (its profile honoured,
// converted to sRGB), the core keeps its pixels and reads a tapped spot
// against the chart's lamp; a first tap with "white" ticked sets the
// neutral spot. Shown scaled; taps map back to the photo's own pixels. A
// photo comes from the file input (the camera on a phone) or a drop
// anywhere on the page.
function PhotoPanel({ call, count, heap, text }, $, choose, thickness, shown) {
    let size = null, white = null, radius = 5;
    // The spot's radius by the core's rule, in whole pixels; a refusal keeps the last.
    $("photo-radius").addEventListener("change", () => {
        const typed = call("vesk_input_value", ["number", "string", "number"], [2, $("photo-radius").value, radius]);
        if (typed.failed) $("photo-reading").textContent = text(typed);
        else radius = Math.round(Number(text(typed)));
        $("photo-radius").value = String(radius);
    });
    // One photo opens at a time: the browser writes into the core's room
    // for it while the page waits, and a second one would move that room.
    let opening = Promise.resolve();
    const cannot = (file) => { $("photo-reading").textContent = `"${file.name}" cannot be opened as a picture.`; };
    const open = (file) => { opening = opening.then(() => openNow(file)).catch(() => cannot(file)); };
    async function openNow(file) {
        let bitmap;
        try {
            bitmap = await createImageBitmap(file);
        } catch {
            return cannot(file);
        }
        try {
            // Shown once the core holds it, so that a tap reads what is shown.
            const taken = await handOver(bitmap);
            if (!taken) {
                // With no room made, the photo shown before stays; with none kept, the core has none either.
                if (taken === false) [size, $("photo").width] = [null, 0];
                $("photo-reading").textContent = "The photo is larger than vesk reads, or than this device's memory holds.";
                return;
            }
            const canvas = $("photo"), scale = Math.min(1, 1600 / Math.max(bitmap.width, bitmap.height));
            [canvas.width, canvas.height] = [Math.round(bitmap.width * scale), Math.round(bitmap.height * scale)];
            canvas.getContext("2d").drawImage(bitmap, 0, 0, canvas.width, canvas.height);
            [size, white] = [[bitmap.width, bitmap.height], null];
            $("photo-reading").textContent = "Tap a spot to read it.";
        } finally {
            bitmap.close();
        }
    }
    // Whether the browser's frames write RGBA when asked to: one from before
    // the ask was known keeps its own order, often blue first, and would
    // swap red and blue unseen. Asked once, of a red pixel.
    let converts = null;
    async function framesConvert() {
        if (converts === null) {
            converts = false;
            try {
                const red = new OffscreenCanvas(1, 1), context = red.getContext("2d");
                context.fillStyle = "#f00";
                context.fillRect(0, 0, 1, 1);
                const frame = new VideoFrame(red, { timestamp: 0 }), pixel = new Uint8Array(4);
                try {
                    await frame.copyTo(pixel, { format: "RGBA", colorSpace: "srgb" });
                } finally {
                    frame.close();
                }
                converts = pixel[0] === 255 && pixel[2] === 0;
            } catch {
                // No frames, or none that take the ask.
            }
        }
        return converts;
    }
    // The photo's own pixels, into room the core makes for them: written
    // there by a VideoFrame, which converts them to sRGB RGBA in a third of
    // the time a canvas takes to give them back, or by a canvas where the
    // browser's frames do not. Null when the core has no room for them (the
    // photo before stays), false when it could not keep them (it has none).
    async function handOver(bitmap) {
        const [width, height] = [bitmap.width, bitmap.height], size = 4 * width * height;
        const at = count("vesk_photo_room", [width, height]);
        if (!at) return null;
        let written = false;
        if (await framesConvert()) {
            try {
                const frame = new VideoFrame(bitmap, { timestamp: 0 }), room = heap(at, size);
                try {
                    await frame.copyTo(room, { format: "RGBA", colorSpace: "srgb" });
                } finally {
                    frame.close();
                }
                // Memory that grew meanwhile left the room's view empty, and the pixels with it.
                written = room.byteLength === size;
            } catch {
                // A frame this large, say, is refused: the canvas's way.
            }
        }
        if (!written) {
            const full = new OffscreenCanvas(width, height).getContext("2d");
            full.drawImage(bitmap, 0, 0);
            heap(at, size).set(full.getImageData(0, 0, width, height).data);
        }
        return count("vesk_photo_set", [width, height]) !== 0;
    }
    $("photo-file").addEventListener("change", () => {
        if ($("photo-file").files[0]) open($("photo-file").files[0]);
    });
    // A photo dropped anywhere on the page opens here: a drop the page did
    // not take would make the browser leave it for the photo.
    document.addEventListener("dragover", (event) => {
        if (!event.dataTransfer.types.includes("Files")) return;
        event.preventDefault();
        event.dataTransfer.dropEffect = "copy";
    });
    document.addEventListener("drop", (event) => {
        if (!event.dataTransfer.files.length) return;
        event.preventDefault();
        $("photo-panel").open = true;
        open(event.dataTransfer.files[0]);
    });
    $("photo").addEventListener("click", (event) => {
        if (!size) return;
        const box = $("photo").getBoundingClientRect();
        const x = Math.floor((event.clientX - box.left) / box.width * size[0]);
        const y = Math.floor((event.clientY - box.top) / box.height * size[1]);
        if ($("photo-white").checked) {
            white = [x, y];
            $("photo-white").checked = false;
            $("photo-reading").textContent = `White set at ${x}, ${y}: tap a spot to read it.`;
            return;
        }
        choose();
        const whiteAt = white ? white : [-1, -1];
        if ($("photo-quartz").checked) {
            $("photo-reading").textContent = text(call("vesk_photo_quartz", Array(5).fill("number"), [x, y, radius, ...whiteAt]));
            shown();
            return;
        }
        $("photo-reading").textContent =
            text(call("vesk_photo_read", Array(6).fill("number"), [x, y, radius, ...whiteAt, thickness()]));
    });
}
