"use strict";
// The downloads: each file is vesk-export's own for the page's choice,
// named after what it shows, as the window's save dialog names it.
function Downloads({ call, text }, $, choose, say) {
    // The kinds of file, by the download buttons' names' extensions.
    const kinds = { pdf: 0, svg: 1, tif: 2, png: 3, csv: 4 };
    const kindOf = (name) => kinds[name.split(".").pop()];
    const types = { pdf: "application/pdf", svg: "image/svg+xml", tif: "image/tiff", png: "image/png", csv: "text/csv" };
    const blobOf = (answer, name) => new Blob([answer.bytes], { type: types[name.split(".").pop()] });
    for (const button of document.querySelectorAll("button[data-save]"))
        button.addEventListener("click", () => {
            const name = button.dataset.save;
            choose();
            const answer = call("vesk_export", ["number"], [kindOf(name)]);
            if (answer.failed) return say(text(answer));
            const link = document.createElement("a");
            link.href = URL.createObjectURL(blobOf(answer, name));
            link.download = text(call("vesk_suggested_name", ["number"], [kindOf(name)]));
            link.click();
            setTimeout(() => URL.revokeObjectURL(link.href), 1000);
        });
}
