"use strict";
// The interference figure's panel: its choices to the core, the figure it
// draws on a canvas in sRGB, what the red plate shows, and its downloads,
// the files vesk-export --interference-figure writes. Drawn once the panel
// opens, and again as the stage turns.
function FigurePanel({ call, text, paintPixels }, $, choose, say) {
    const size = 256;
    // Each crystal with its own 2Vz, as its field shows it.
    const crystals = text(call("vesk_crystals", [], [])).split("\n").slice(0, -1).map((line) => line.split("\t"));
    for (const [name] of crystals) $("crystal").add(new Option(name, name));
    $("two-v").value = crystals[0][1];
    let plateReading = "", drawnTwoV = crystals[0][1], thickness = 30;
    function draw() {
        if (!$("figure-panel").open) return;
        choose();
        // The section's thickness by the core's rule, a decimal comma taken; a refusal keeps the last.
        const typed = call("vesk_input_value", ["number", "string", "number"], [0, $("figure-thickness").value, thickness]);
        if (typed.failed) {
            $("figure-reading").textContent = plateReading = text(typed);
            $("figure-thickness").value = String(thickness);
            return;
        }
        thickness = Number(text(typed));
        const answer = call("vesk_figure", [...Array(8).fill("number"), "string"],
                            [$("crystal").selectedIndex, Number($("figure-view").value), thickness,
                             Number($("figure-plate").value), Number($("stage").value), size, Number($("aperture").value),
                             Number($("tilt").value) || 0, $("two-v").value.trim()]);
        const reading = text(answer);
        // A refusal stands beside the figure's fields, which it describes,
        // and the 2Vz field shows again the angle the figure has.
        if (answer.failed) {
            $("figure-reading").textContent = plateReading = reading;
            $("two-v").value = drawnTwoV;
            return;
        }
        drawnTwoV = $("two-v").value.trim();
        paintPixels($("figure"), size, size);
        $("figure-reading").textContent = plateReading = reading;
        $("stage").setAttribute("aria-valuetext", `${$("stage").value} degrees`);
    }
    $("figure-panel").addEventListener("toggle", draw);
    // At the pointer: the direction, its retardation and its colour's name.
    $("figure").addEventListener("pointermove", (event) => {
        const box = $("figure").getBoundingClientRect();
        const u = ((event.clientX - box.left) / box.width) * 2 - 1, v = 1 - ((event.clientY - box.top) / box.height) * 2;
        $("figure-reading").textContent = text(call("vesk_figure_point", ["number", "number"], [u, v])) || plateReading;
    });
    $("figure").addEventListener("pointerleave", () => { $("figure-reading").textContent = plateReading; });
    $("stage").addEventListener("input", draw);
    // Another crystal comes with its own 2Vz.
    $("crystal").addEventListener("change", () => { $("two-v").value = drawnTwoV = crystals[$("crystal").selectedIndex][1]; });
    for (const id of ["crystal", "figure-view", "figure-thickness", "figure-plate", "aperture", "tilt", "two-v"])
        $(id).addEventListener("change", draw);
    const kinds = { pdf: 0, svg: 1, png: 3 }, types = { pdf: "application/pdf", svg: "image/svg+xml", png: "image/png" };
    for (const button of document.querySelectorAll("button[data-figure]"))
        button.addEventListener("click", () => {
            draw();
            const extension = button.dataset.figure.split(".").pop();
            const answer = call("vesk_figure_file", ["number"], [kinds[extension]]);
            if (answer.failed) return say(text(answer));
            const link = document.createElement("a");
            link.href = URL.createObjectURL(new Blob([answer.bytes], { type: types[extension] }));
            link.download = `${$("crystal").value}-figure.${extension}`;
            link.click();
            setTimeout(() => URL.revokeObjectURL(link.href), 1000);
        });
    return { draw };
}
