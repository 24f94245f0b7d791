"use strict";
// Reading a photograph: the browser decodes it (its profile honoured,
// converted to sRGB), the core keeps its pixels and reads a tapped spot
// against the chart's lamp; a first tap with "white" ticked sets the
// neutral spot. Shown scaled; taps map back to the photo's own pixels.
function PhotoPanel({ call, count, withBytes, text }, $, choose, thickness, shown) {
    let size = null, white = null;
    $("photo-file").addEventListener("change", async () => {
        const file = $("photo-file").files[0];
        if (!file) return;
        let bitmap;
        try {
            bitmap = await createImageBitmap(file);
        } catch {
            $("photo-reading").textContent = `"${file.name}" cannot be opened as a picture.`;
            return;
        }
        const canvas = $("photo"), shown = Math.min(1, 1600 / Math.max(bitmap.width, bitmap.height));
        [canvas.width, canvas.height] = [Math.round(bitmap.width * shown), Math.round(bitmap.height * shown)];
        canvas.getContext("2d").drawImage(bitmap, 0, 0, canvas.width, canvas.height);
        // The photo's own pixels, for the core.
        const full = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d");
        full.drawImage(bitmap, 0, 0);
        const rgba = full.getImageData(0, 0, bitmap.width, bitmap.height).data;
        const taken = withBytes(rgba, (at) => count("vesk_photo_set", [at, bitmap.width, bitmap.height]));
        size = taken ? [bitmap.width, bitmap.height] : null;
        white = null;
        $("photo-reading").textContent = taken ? "Tap a spot to read it." : "The photo is larger than vesk reads.";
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
            $("photo-reading").textContent = text(call("vesk_photo_quartz", Array(5).fill("number"), [x, y, 5, ...whiteAt]));
            shown();
            return;
        }
        $("photo-reading").textContent =
            text(call("vesk_photo_read", Array(6).fill("number"), [x, y, 5, ...whiteAt, thickness()]));
    });
}
