"use strict";
// The page around vesk's core: the choices as vesk-export's options, the
// chart and the strip drawn from the files the core writes, pointing and
// the pin, and the downloads.
(async () => {
    const core = await VeskCore();
    const $ = (id) => document.getElementById(id);
    const step = 2.5, chartRetardation = 2500, chartThickness = 50;
    const plates = { red: 551, quarter: 147 };
    const pointHint = "Point at the chart to read it; a click pins a point, and the arrow keys move it.";

    // The core's answer: its bytes, or its message when it failed.
    function call(name, types, values) {
        const at = core.ccall(name, "number", types, values);
        const size = core._vesk_size();
        return { bytes: core.HEAPU8.slice(at, at + size), failed: core._vesk_failed() !== 0 };
    }
    const text = (answer) => new TextDecoder().decode(answer.bytes);
    const exportFile = (words) => call("vesk_export", ["string"], [words.join("\n")]);

    const checked = (name) => document.querySelector(`input[name=${name}]:checked`).value;
    let kelvin = 3200, thickness = 30, pin = null, field = null, shown = null;

    function lightWords() {
        const light = $("light").value === "blackbody" ? `blackbody:${kelvin}` : $("light").value;
        const words = ["--illuminant", light, "--color-space", checked("space")];
        if (checked("eye") === "as-seen") words.push("--as-seen");
        if (checked("polars") === "parallel") words.push("--polars", "parallel");
        return words;
    }
    function chartWords(name) {
        const words = ["--michel-levy", ...lightWords()];
        if (checked("plate")) words.push("--compensator", checked("plate"));
        if (!$("minerals").checked) words.push("--minerals", "none");
        return [...words, "-o", name];
    }
    const stripWords = (name) => [...lightWords(), "-o", name];
    const tableWords = (name) => ["--table", ...lightWords(), "-o", name];
    function wordsFor(name) {
        if (/\.(pdf|svg)$/.test(name)) return chartWords(name);
        return name.endsWith(".csv") ? tableWords(name) : stripWords(name);
    }
    const types = { pdf: "application/pdf", svg: "image/svg+xml", tif: "image/tiff", png: "image/png", csv: "text/csv" };
    const blobOf = (answer, name) => new Blob([answer.bytes], { type: types[name.split(".").pop()] });

    function say(message) { $("readout").textContent = message; }

    // Where the page's field lies, in points: left, bottom, right, top, page width, height.
    function readField() {
        const answer = call("vesk_field", ["string"], [chartWords("chart.svg").join("\n")]);
        const v = text(answer).trim().split(" ").map(Number);
        field = { left: v[0], bottom: v[1], right: v[2], top: v[3], width: v[4], height: v[5] };
        window.veskField = field;
    }

    function show(id, answer, name) {
        const old = $(id).src;
        $(id).src = URL.createObjectURL(blobOf(answer, name));
        if (old) URL.revokeObjectURL(old);
        return $(id).decode().catch(() => {});
    }

    // The chart first, in the frame the choice was made in: the page's SVG
    // itself, its images carrying their ICC profiles; the strip after.
    async function redraw() {
        const started = performance.now();
        const chart = exportFile(chartWords("chart.svg"));
        if (chart.failed) return say(`This choice shows no chart: ${text(chart)}.`);
        $("page").innerHTML = text(chart).replace(/^<\?xml[^>]*>\s*/, "");
        readField();
        showPin();
        readPoint(shown);
        $("space").textContent = `Colours in ${checked("space")}, each image with its ICC profile: the browser shows them ` +
            "as a colour-managed viewer shows the saved files.";
        // The work of a redraw, through the page's layout, which the next
        // frame then paints.
        void $("page").getBoundingClientRect();
        window.veskRedrawMs = performance.now() - started;
        setTimeout(() => show("strip", exportFile(stripWords("strip.png")), "strip.png"));
    }

    function readPoint(at) {
        if (at && at.part !== "field") {
            const plate = plates[checked("plate")];
            return say(text(call("vesk_strip_reading", ["number", "number", "number"], [at.retardation, plate, at.part === "added" ? 1 : 0])));
        }
        const retardation = at ? at.retardation : pin;
        say(retardation === null ? pointHint : text(call("vesk_reading", ["number", "number"], [retardation, thickness])));
    }

    // The point of the page under the pointer, and what lies there.
    function locate(event) {
        const box = $("page").getBoundingClientRect();
        const x = (event.clientX - box.left) / box.width * field.width;
        const y = field.height - (event.clientY - box.top) / box.height * field.height;
        const [part, value] = text(call("vesk_locate", ["string", "number", "number"], [chartWords("chart.svg").join("\n"), x, y])).split(" ");
        return part ? { part, retardation: Number(value) } : null;
    }

    function showPin() {
        const mark = $("pin");
        mark.hidden = pin === null || !field;
        if (mark.hidden) return;
        const x = field.left + (field.right - field.left) * (pin + step / 2) / chartRetardation;
        const y = field.bottom + (field.top - field.bottom) * Math.min(thickness, chartThickness) / chartThickness;
        mark.style.left = `${x / field.width * 100}%`;
        mark.style.top = `${(field.height - y) / field.height * 100}%`;
    }

    function movePin(retardation) {
        pin = Math.min(Math.max(retardation, 0), chartRetardation - step);
        showPin();
        readPoint(null);
    }

    $("chart").addEventListener("pointermove", (event) => { shown = locate(event); readPoint(shown); });
    $("chart").addEventListener("pointerleave", () => { shown = null; readPoint(null); });
    $("chart").addEventListener("click", (event) => {
        const at = locate(event);
        if (!at) return;
        $("chart").focus();
        shown = null;
        movePin(at.retardation);
    });
    $("chart").addEventListener("keydown", (event) => {
        const start = pin ?? Math.floor(chartRetardation / 2 / step) * step;
        switch (event.key) {
        case "ArrowLeft": movePin(pin === null ? start : start - step); break;
        case "ArrowRight": movePin(pin === null ? start : start + step); break;
        case "ArrowUp":
        case "ArrowDown":
            pin = start;
            setThickness(Math.min(Math.max(thickness + (event.key === "ArrowUp" ? 1 : -1), 0.1), 1000));
            break;
        case "Escape":
            if (pin === null) return;
            pin = null;
            showPin();
            readPoint(null);
            break;
        default: return;
        }
        event.preventDefault();
    });

    function setThickness(value) {
        thickness = value;
        $("thickness").value = String(value);
        showPin();
        readPoint(null);
    }
    // A number from low to high is taken; otherwise the last good one stays, and the read-out says why.
    function take(input, low, high, current, what, units, symbol) {
        const value = Number(input.value.trim());
        if (input.value.trim() !== "" && Number.isFinite(value) && value >= low && value <= high) return value;
        say(`${what} is a number of ${units} from ${low} to ${high}: '${input.value}' is not; ${current} ${symbol} stays.`);
        input.value = String(current);
        return null;
    }
    $("thickness").addEventListener("change", () => {
        const value = take($("thickness"), 0.1, 1000, thickness, "The thickness", "micrometres", "µm");
        if (value !== null) setThickness(value);
    });
    $("kelvin").addEventListener("change", () => {
        const value = take($("kelvin"), 1000, 25000, kelvin, "A blackbody's temperature", "kelvin", "K");
        if (value === null) return;
        kelvin = value;
        if ($("light").value === "blackbody") redraw();
    });
    $("choices").addEventListener("submit", (event) => event.preventDefault());
    for (const control of document.querySelectorAll("#choices input[type=radio], #choices input[type=checkbox], #light"))
        control.addEventListener("change", redraw);
    for (const button of document.querySelectorAll("button[data-save]"))
        button.addEventListener("click", () => {
            const name = button.dataset.save;
            const answer = exportFile(wordsFor(name));
            if (answer.failed) return say(text(answer));
            const link = document.createElement("a");
            link.href = URL.createObjectURL(blobOf(answer, name));
            link.download = name;
            link.click();
            setTimeout(() => URL.revokeObjectURL(link.href), 1000);
        });

    await redraw();
    window.veskShownMs = performance.now();
    document.body.dataset.ready = "yes";
})();
