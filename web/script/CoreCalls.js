"use strict";
// Calls into vesk's core, which holds the page's state: text goes to it on
// the heap, and its answer comes back as bytes and whether it failed.
function CoreCalls(core, state) {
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
    // The images of the last page or strip, as RGBA bytes from an offset.
    const pixels = (offset, count) => {
        const from = core._vesk_pixels(state) + offset;
        return core.HEAPU8.subarray(from, from + count);
    };
    // A call that answers nothing, with numbers alone; one that answers a number.
    const tell = (name, numbers) => core.ccall(name, null, Array(numbers.length + 1).fill("number"), [state, ...numbers]);
    const count = (name, numbers) => core.ccall(name, "number", Array(numbers.length + 1).fill("number"), [state, ...numbers]);
    // The core's last RGBA pixels onto a canvas of that size, into the same
    // ImageData each time.
    const images = new WeakMap();
    function paintPixels(canvas, width, height) {
        let image = images.get(canvas);
        if (!image || image.width !== width || image.height !== height) {
            [canvas.width, canvas.height] = [width, height];
            images.set(canvas, image = new ImageData(width, height));
        }
        image.data.set(pixels(0, width * height * 4));
        canvas.getContext("2d").putImageData(image, 0, 0);
    }
    // size bytes of the core's memory from at, to write into.
    const heap = (at, size) => core.HEAPU8.subarray(at, at + size);
    return { call, tell, count, heap, text, pixels, paintPixels };
}
