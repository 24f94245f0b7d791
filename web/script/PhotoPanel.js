"use strict";
// Reading a photograph: the browser decodes it (its profile honoured,
// converted to sRGB), the core keeps its pixels and reads a tapped spot
// against the chart's lamp; a first tap with "white" ticked sets the
// neutral spot. Shown scaled; taps map back to the photo's own pixels. A
// photo comes from the file input (the camera on a phone) or a drop.
function PhotoPanel({ call, count, withBytes, text }, $, choose, thickness, shown) {
    let size = null, white = null, radius = 5;
    // The spot's radius by the core's rule, in whole pixels; a refusal keeps the last.
    $("photo-radius").addEventListener("change", () => {
        const typed = call("vesk_input_value", ["number", "string", "number"], [2, $("photo-radius").value, radius]);
        if (typed.failed) $("photo-reading").textContent = text(typed);
        else radius = Math.round(Number(text(typed)));
        $("photo-radius").value = String(radius);
    });
    async function open(file) {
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
        // The photo's own pixels, for the core.
        const full = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d");
        full.drawImage(bitmap, 0, 0);
        const rgba = full.getImageData(0, 0, bitmap.width, bitmap.height).data;
        const taken = withBytes(rgba, (at) => count("vesk_photo_set", [at, bitmap.width, bitmap.height]));
        size = taken ? [bitmap.width, bitmap.height] : null;
        white = null;
        $("photo-reading").textContent = taken ? "Tap a spot to read it." : "The photo is larger than vesk reads.";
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
