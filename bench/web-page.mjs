// The page in headless Chromium: how long from opening vesk.html from disk
// until its chart shows, how long a choice takes to redraw the chart and a
// pointer's move to read the chart, and
// how long a turn of the stage takes to redraw the interference figure
// (one frame of a 60 Hz display is 16.7 ms), and how long a 12 MP photo
// takes to open and a tap on it to answer. Medians of repeated runs.
// Usage: node bench/web-page.mjs   (after make web, and npm ci in tests/web)
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const root = fileURLToPath(new URL("..", import.meta.url));
const { chromium } = createRequire(resolve(root, "tests/web/package.json"))("playwright-core");
const quantile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const median = (values) => quantile(values, 0.5);

const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
const url = pathToFileURL(resolve(root, "build-web/vesk.html")).href;
const opening = [];
let page;
for (let run = 0; run < 5; ++run) {
    await page?.close();
    page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector("body[data-ready=yes]");
    // From the navigation's start, by the page's own clock.
    opening.push(await page.evaluate(() => window.veskShownMs));
}
// A choice's redraw, from the change of the light to the canvas's pixels
// drawn: the core's work, the page's drawing and the canvas's rasterising,
// which reading a pixel back forces. Each choice comes a moment after the
// page has shown the last (or itself), as a user's does.
const redraws = { classic: [], "as seen by the eye": [] };
await page.waitForTimeout(1000);
for (const eye of Object.keys(redraws))
    for (let run = 0; run < 3; ++run)
        for (const light of ["CIE A", "D50", "D65", "EEW", "D95", "D32", "D73"]) {
            await page.getByRole("radio", { name: eye === "classic" ? "classic tables" : eye }).check();
            redraws[eye].push(await page.evaluate((light) => {
                const started = performance.now(), select = document.getElementById("light");
                select.value = light;
                select.dispatchEvent(new Event("change"));
                document.getElementById("page").getContext("2d").getImageData(0, 0, 1, 1);
                return performance.now() - started;
            }, light));
            await page.waitForTimeout(150);
        }
// A drag's read-out: from a pointer's move over the chart to the read-out
// and the pin drawn, a row further each time.
const chartBox = await page.locator("#chart").boundingBox();
const moves = [];
for (let step = 0; step < 40; ++step) {
    moves.push(await page.evaluate(([x, y]) => {
        const started = performance.now();
        document.getElementById("chart").dispatchEvent(new PointerEvent("pointermove", { clientX: x, clientY: y, bubbles: true }));
        document.getElementById("readout").getBoundingClientRect();
        return performance.now() - started;
    }, [chartBox.x + chartBox.width * (0.3 + step / 200), chartBox.y + chartBox.height * 0.5]));
    await page.waitForTimeout(20);
}
// A turn of the stage, from the slider's input to the figure's pixels drawn.
await page.locator("#figure-panel summary").click();
await page.selectOption("#crystal", "muscovite");
await page.selectOption("#figure-view", "1");
const turns = [];
for (let degrees = 1; degrees <= 15; ++degrees) {
    turns.push(await page.evaluate((degrees) => {
        const started = performance.now(), stage = document.getElementById("stage");
        stage.value = String(degrees);
        stage.dispatchEvent(new Event("input"));
        document.getElementById("figure").getContext("2d").getImageData(0, 0, 1, 1);
        return performance.now() - started;
    }, degrees));
    await page.waitForTimeout(50);
}
const figureSide = await page.evaluate(() => document.getElementById("figure").width);
// A 12 MP JPEG (4000 x 3000) of a camera's noise over a wedge of colours,
// made in the page, opened by the file input: from the choice of the file
// to the answer that it is taken; then taps, from the click to the reading.
await page.locator("#photo-panel summary").click();
await page.evaluate(async () => {
    const canvas = new OffscreenCanvas(4000, 3000), context = canvas.getContext("2d");
    const image = context.createImageData(4000, 3000);
    for (let i = 0, seed = 1; i < image.data.length; i += 4) {
        seed = (seed * 1664525 + 1013904223) >>> 0;
        const x = (i / 4) % 4000, y = Math.floor(i / 16000);
        for (let c = 0; c < 3; ++c) image.data[i + c] = ((x * (c + 1)) / 16 + y / 12 + (seed >>> 30)) % 256;
        image.data[i + 3] = 255;
    }
    context.putImageData(image, 0, 0);
    window.benchPhoto = new File([await canvas.convertToBlob({ type: "image/jpeg", quality: 0.9 })], "photo.jpg",
                                 { type: "image/jpeg" });
});
const photoOpens = [], taps = [];
for (let run = 0; run < 5; ++run) {
    photoOpens.push(await page.evaluate(async () => {
        const input = document.getElementById("photo-file"), reading = document.getElementById("photo-reading");
        reading.textContent = "";
        const files = new DataTransfer();
        files.items.add(window.benchPhoto);
        const started = performance.now();
        input.files = files.files;
        input.dispatchEvent(new Event("change"));
        while (!reading.textContent.includes(" pixels: ")) await new Promise((resolve) => setTimeout(resolve, 1));
        return performance.now() - started;
    }));
    await page.waitForTimeout(100);
}
const photoBox = await page.locator("#photo").boundingBox();
for (let run = 0; run < 9; ++run) {
    taps.push(await page.evaluate(([x, y]) => {
        const started = performance.now();
        document.getElementById("photo").dispatchEvent(new MouseEvent("click", { clientX: x, clientY: y, bubbles: true }));
        return performance.now() - started;
    }, [photoBox.x + photoBox.width * (0.2 + run / 15), photoBox.y + photoBox.height / 2]));
    await page.waitForTimeout(50);
}
await browser.close();
console.log(`vesk.html opened, chart shown: median ${median(opening).toFixed(0)} ms of ${opening.length} (aim: within 150 ms)`);
console.log(`a drag's read-out after a move: median ${median(moves).toFixed(1)} ms of ${moves.length} (aim: at most 4 ms)`);
console.log(`the figure (${figureSide} x ${figureSide} pixels) after a turn of the stage: median ${median(turns).toFixed(0)} ms ` +
            `of ${turns.length} (aim: a 512 x 512 figure in one 60 Hz frame, 16.7 ms)`);
console.log(`a 12 MP JPEG photo opened: median ${median(photoOpens).toFixed(0)} ms of ${photoOpens.length}; ` +
            `a tap read: median ${median(taps).toFixed(0)} ms of ${taps.length} (aim: within 100 ms each)`);
for (const [eye, times] of Object.entries(redraws))
    console.log(`redraw, ${eye} colours: median ${median(times).toFixed(1)} ms, 9 in 10 within ` +
                `${quantile(times, 0.9).toFixed(1)} ms, slowest ${Math.max(...times).toFixed(1)} ms of ${times.length} ` +
                "(one 60 Hz frame: 16.7 ms)");
