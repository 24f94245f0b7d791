"use strict";
// Reading a photograph: the browser decodes it (its profile honoured,
// converted to sRGB), the core keeps its pixels and reads a tapped spot
// against the chart's lamp; a first tap with "white" ticked sets the
// neutral spot. Shown scaled; taps map back to the photo's own pixels. A
// photo comes from the file input (the camera on a phone) or a drop.
function PhotoPanel({ call, tell, count, heap, text }, $, choose, thickness, shown) {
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
    const open = (file) => {
        opening = opening.then(() => openNow(file)).catch(() => {
            $("photo-reading").textContent = `"${file.name}" cannot be opened as a picture.`;
        });
    };
    async function openNow(file) {
        let bitmap;
        try {
            bitmap = await createImageBitmap(file);
        } catch {
            $("photo-reading").textContent = `"${file.name}" cannot be opened as a picture.`;
            return;
        }
        const canvas = $("photo"), scale = Math.min(1, 1600 / Math.max(bitmap.width, bitmap.height));
        [canvas.width, canvas.height] = [Math.round(bitmap.width * scale), Math.round(bitmap.height * scale)];
        canvas.getContext("2d").drawImage(bitmap, 0, 0, canvas.width, canvas.height);
        const taken = await handOver(bitmap);
        size = taken ? [bitmap.width, bitmap.height] : null;
        white = null;
        $("photo-reading").textContent = taken ? "Tap a spot to read it." : "The photo is larger than vesk reads.";
    }
    // The photo's own pixels, into room the core makes for them: written
    // there by a VideoFrame, which converts them to sRGB RGBA in a third of
    // the time a canvas takes to give them back, or by a canvas where the
    // browser has no such frame. False when the photo is larger than vesk reads.
    async function handOver(bitmap) {
        const [width, height] = [bitmap.width, bitmap.height], size = 4 * width * height;
        const at = count("vesk_photo_room", [width, height]);
        if (!at) return false;
        let written = false;
        if (typeof VideoFrame === "function") {
            const frame = new VideoFrame(bitmap, { timestamp: 0 });
            try {
                const options = { format: "RGBA", colorSpace: "srgb" }, room = heap(at, size);
                await frame.copyTo(room, options);
                // Memory that grew meanwhile left the room's view empty, and the pixels with it.
                written = room.byteLength === size;
            } catch {
                // A browser whose frames do not convert: the canvas's way.
            } finally {
                frame.close();
            }
        }
        if (!written) {
            const full = new OffscreenCanvas(width, height).getContext("2d");
            full.drawImage(bitmap, 0, 0);
            heap(at, size).set(full.getImageData(0, 0, width, height).data);
        }
        tell("vesk_photo_set", [width, height]);
        return true;
    }
    $("photo-file").addEventListener("change", () => {
        if ($("photo-file").files[0]) open($("photo-file").files[0]);
    });
    const panel = $("photo-panel");
    panel.addEventListener("dragover", (event) => {
        if (!event.dataTransfer.types.includes("Files")) return;
        event.preventDefault();
        event.dataTransfer.dropEffect = "copy";
    });
    panel.addEventListener("drop", (event) => {
        if (!event.dataTransfer.files.length) return;
        event.preventDefault();
        panel.open = true;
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
