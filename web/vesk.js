"use strict";
// The page around vesk's core: the choices as vesk-export's options, the
// chart and the strip drawn on canvases (script/PageCanvas.js), the chart
// read through the core's view (script/ChartView.js), and the downloads
// (script/Downloads.js), the interference figures (script/FigurePanel.js) and
// reading a photograph (script/PhotoPanel.js).
(async () => {
    const core = await VeskCore();
    // The page's state in the core: one object, handed to every call.
    const calls = CoreCalls(core, core._vesk_new_page());
    const { call, tell, text } = calls;
    const $ = (id) => document.getElementById(id);
    const plates = { red: 551, quarter: 147 };
    const checked = (name) => document.querySelector(`input[name=${name}]:checked`).value;
    function say(message) { $("readout").textContent = message; }
    const canvas = PageCanvas(calls, $);
    // Where the choices stand above the chart, as on a phone or a tablet, or
    // a phone held sideways, the chart comes first: they wait, closed.
    if ($("view").getBoundingClientRect().top >= $("choices").getBoundingClientRect().bottom - 1)
        $("choices-panel").open = false;
    const view = ChartView(calls, $, canvas, say);

    // The form's choice, handed to the core in numbers before it draws or writes.
    function choose() {
        const light = $("light");
        const illuminant = light.value === "blackbody" ? 0 : light.selectedIndex + 1;
        const polars = { crossed: 0, parallel: 1, both: 2 }[checked("polars")];
        tell("vesk_choose",
             [checked("space") === "CIE RGB" ? 1 : 0, illuminant, view.kelvin(), checked("eye") === "as-seen" ? 1 : 0,
              plates[checked("plate")] ?? 0, polars, $("minerals").checked ? 1 : 0, $("anomalous").selectedIndex,
              $("paper").value === "letter" ? 1 : 0, $("mineral-lines").checked ? 1 : 0, Number($("field-retardation").value),
              $("chart-kind").value === "birefringence" ? 1 : 0]);
    }
    // The chart's frame, which the core lays its page out for, with no text
    // under 11 CSS px: the view's width, and a height that keeps the
    // read-out below in view on a laptop and gives a phone's narrow chart
    // room. A phone held sideways scrolls, its chart the width's shape.
    // The height is the layout's, which a phone's address bar leaves as it
    // is while it comes and goes. Printed, or not laid out yet, the sheet.
    let printing = false;
    function frame() {
        const width = $("view").clientWidth, high = document.documentElement.clientHeight;
        if (printing || width === 0) return [0, 0, 0];
        const rem = parseFloat(getComputedStyle(document.documentElement).fontSize);
        // Below the chart: the buttons that move the pin and a pinned point's read-out, four lines long.
        const room = matchMedia("(orientation: landscape) and (max-height: 500px)").matches ? Infinity : high - 12 * rem;
        return [width, Math.max(Math.min(width * 595 / 842, room), Math.min(0.6 * high, room)), 11];
    }
    // The frame the page was last laid out for.
    let laid = [];
    const drawPage = () => {
        choose();
        laid = frame();
        tell("vesk_view_frame", laid);
        return canvas.drawPage();
    };
    // The page drawn shown: it fills its frame's width, a sheet, shaped as
    // paper, only as far as the frame's height lets it; the read-out and
    // the pin for it.
    function show() {
        canvas.readField();
        const f = canvas.field();
        $("chart").style.maxWidth = laid[1] > 0 ? `${laid[1] * f.width / f.height}px` : "";
        // Printed, the sheet's own shape: A4's or Letter's.
        $("chart").style.setProperty("--sheet-shape", String(f.width / f.height));
        canvas.paint();
        view.shown(call("vesk_readout", [], []));
    }

    // The chart first, in the frame the choice was made in; the strip after.
    let choices = 0, photo = null;
    function redraw() {
        const failed = drawPage();
        if (failed) return say(`This choice shows no chart: ${failed}.`);
        show();
        photo?.follow();
        // Names the chart's frame has no room for, said rather than dropped unseen.
        const unnamed = $("minerals").checked && !canvas.field().named && $("chart-kind").value !== "birefringence";
        const dashed = $("chart-kind").value !== "birefringence" ? "The dashed line marks the standard 30 µm section. " : "";
        $("space").textContent = dashed + (unnamed ? "The minerals' names need a larger screen than this one: the read-out " +
            "names the minerals of a colour. " : "") + (checked("space") === "sRGB" ? "Colours in sRGB, the saved files' own space; " :
            "Colours in sRGB, converted from the saved files' CIE RGB by vesk's engine as a colour-managed viewer " +
            "converts them; ") + "the strip below likewise.";
        // The strip once the chart's frame is painted, unless another choice came first.
        const choice = ++choices;
        requestAnimationFrame(() => setTimeout(() => { if (choice === choices) canvas.showStrip(); }));
    }
    // Laid out again for a new frame, painted again at a new size or on a
    // screen of another pixel ratio.
    function relayout() {
        if (!canvas.drawn()) return;
        if (frame().join(" ") !== laid.join(" ") && drawPage() === null) show();
        else canvas.paint();
    }
    new ResizeObserver(relayout).observe($("view"));
    addEventListener("resize", relayout);
    // Printed, or shown as print: the browser tells one or the other.
    const printMedia = matchMedia("print");
    function toPrint(now) {
        if (printing === now) return;
        printing = now;
        relayout();
    }
    printMedia.addEventListener("change", () => toPrint(printMedia.matches));
    addEventListener("beforeprint", () => toPrint(true));
    addEventListener("afterprint", () => toPrint(printMedia.matches));
    (function watchRatio() {
        matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
            if (canvas.drawn()) canvas.paint();
            watchRatio();
        }, { once: true });
    })();

    view.onKelvin(() => { if ($("light").value === "blackbody") redraw(); });
    // "Apply the numbers", or Enter in a field: what was typed is taken.
    $("choices").addEventListener("submit", (event) => {
        event.preventDefault();
        view.applyTyped();
    });
    $("print").addEventListener("click", () => window.print());
    for (const control of document.querySelectorAll(
        "#choices input[type=radio], #choices input[type=checkbox], #light, #anomalous, #paper, #field-retardation, #chart-kind"))
        control.addEventListener("change", () => { redraw(); figure.draw(); });
    Downloads(calls, $, choose, say);
    const figure = FigurePanel(calls, $, choose, say);
    photo = PhotoPanel(calls, $, choose, () => view.shown(call("vesk_readout", [], [])));
    // A photo read is read again at the chart's new thickness, as in its new light.
    $("thickness").addEventListener("change", () => photo.follow());

    // The help's own words, made and escaped by the core.
    $("reasoning-text").innerHTML = text(call("vesk_reasoning", [], []));
    // Its figure, in the page's light, drawn when the panel opens.
    $("reasoning").addEventListener("toggle", () => {
        if (!$("reasoning").open) return;
        choose();
        const answer = call("vesk_red_plate_figure", [], []);
        if (answer.failed) return;
        const [svg, caption] = text(answer).split("\n");
        $("red-plate-drawing").innerHTML = svg;
        $("red-plate-caption").textContent = caption;
    });
    redraw();
    window.veskShownMs = performance.now();
    document.body.dataset.ready = "yes";
    // The browser compiles code it has run a few times to run it faster:
    // drawing the chart again a few times while the page is idle makes the
    // user's first choice as quick as the next.
    for (let round = 0; round < 4; ++round)
        setTimeout(() => { if (drawPage() === null) canvas.paint(); }, 100 * (round + 1));
})();
