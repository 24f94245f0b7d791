"use strict";
// Reading a photograph: the browser decodes it (its profile honoured,
// converted to sRGB), the core's photo view keeps its pixels and answers a
// tap, a key and the spot's radius, read in the chart's light at its
// thickness. Shown scaled; taps map back to the photo's own pixels. A photo
// comes from the file input (the camera on a phone) or a drop anywhere on
// the page.
function PhotoPanel({ call, count, tell, heap, text }, $, choose, shown) {
    let size = null;
    const say = (answer) => { $("photo-reading").textContent = text(answer); };
    // The view's mode (a white tap goes back to reading), the radius it keeps and the spot on the photo.
    function showState() {
        const [m, radius, x, y] = text(call("vesk_photo_state", [], [])).split(" ").map(Number);
        document.querySelector(`input[name=photo-mode][value="${m}"]`).checked = true;
        $("photo-radius").value = String(radius);
        const spot = $("photo-spot");
        spot.hidden = !size || x === undefined;
        if (spot.hidden) return;
        const shownWidth = $("photo").getBoundingClientRect().width || 1;
        const across = 2 * Math.max(3, radius * shownWidth / size[0]) + 4;
        spot.style.left = `${(x + 0.5) / size[0] * 100}%`;
        spot.style.top = `${(y + 0.5) / size[1] * 100}%`;
        spot.style.width = spot.style.height = `${across}px`;
    }
    for (const radio of document.querySelectorAll("input[name=photo-mode]"))
        radio.addEventListener("change", () => tell("vesk_photo_mode", [Number(radio.value)]));
    // The spot's radius by the core's rule, in whole pixels; a refusal keeps the last.
    $("photo-radius").addEventListener("change", () => {
        say(call("vesk_photo_radius", ["string"], [$("photo-radius").value]));
        showState();
    });
    // One photo opens at a time: the browser writes into the core's room
    // for it while the page waits, and a second one would move that room.
    let opening = Promise.resolve();
    const cannot = (file) => {
        $("photo-reading").textContent = `"${file.name}" cannot be opened as a photograph: it is no image this browser can decode.`;
    };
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
            if (!await handOver(bitmap, file.name)) {
                // The photo shown before stays, in the core as on the page.
                $("photo-reading").textContent = "The photo is larger than vesk reads, or than this device's memory holds.";
                return;
            }
            const canvas = $("photo"), scale = Math.min(1, 1600 / Math.max(bitmap.width, bitmap.height));
            [canvas.width, canvas.height] = [Math.round(bitmap.width * scale), Math.round(bitmap.height * scale)];
            canvas.getContext("2d").drawImage(bitmap, 0, 0, canvas.width, canvas.height);
            size = [bitmap.width, bitmap.height];
            say(call("vesk_photo_readout", [], []));
            showState();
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
    // browser's frames do not. False when the core has no room for them or
    // could not keep them: the photo before stays.
    async function handOver(bitmap, name) {
        const [width, height] = [bitmap.width, bitmap.height], size = 4 * width * height;
        const at = count("vesk_photo_room", [width, height]);
        if (!at) return false;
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
        return !call("vesk_photo_set", ["number", "number", "string"], [width, height, name]).failed;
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
    // What the view answers a tap or a key: quartz grains set the chart's thickness too.
    function answered(answer) {
        say(answer);
        showState();
        shown();
        // The reading below the photo, in view: a tall photo leaves it under the screen's edge.
        $("photo-reading").scrollIntoView({ block: "nearest" });
    }
    $("photo").addEventListener("click", (event) => {
        if (!size) return;
        const box = $("photo").getBoundingClientRect();
        const x = Math.floor((event.clientX - box.left) / box.width * size[0]);
        const y = Math.floor((event.clientY - box.top) / box.height * size[1]);
        choose();
        answered(call("vesk_photo_tap", ["number", "number"], [x, y]));
    });
    // With the photo focused, the arrows move the spot a shown pixel and Enter taps it.
    const keys = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, Enter: 4 };
    $("photo").addEventListener("keydown", (event) => {
        if (!size || !(event.key in keys)) return;
        const step = Math.max(1, Math.round(size[0] / ($("photo").getBoundingClientRect().width || size[0])));
        choose();
        const answer = call("vesk_photo_key", ["number", "number"], [keys[event.key], step]);
        if (answer.failed) return;
        event.preventDefault();
        answered(answer);
    });
    $("photo").addEventListener("focus", () => { tell("vesk_photo_focus", [1]); showState(); });
    $("photo").addEventListener("blur", () => tell("vesk_photo_focus", [0]));
    // Read again after the chart's light or thickness changed, where that changes the reading.
    function follow() {
        const answer = call("vesk_photo_follow", [], []);
        if (answer.failed) return;
        say(answer);
        showState();
    }
    // A mode the browser kept from before a reload is the view's too.
    tell("vesk_photo_mode", [Number(document.querySelector("input[name=photo-mode]:checked").value)]);
    say(call("vesk_photo_readout", [], []));
    return { follow };
}
