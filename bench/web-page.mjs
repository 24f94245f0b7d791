// The page in headless Chromium: how long from opening vesk.html from disk
// until its chart shows, how long a choice takes to redraw the chart, and
// how long a turn of the stage takes to redraw the interference figure
// (one frame of a 60 Hz display is 16.7 ms). Medians of repeated runs.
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
await browser.close();
console.log(`vesk.html opened, chart shown: median ${median(opening).toFixed(0)} ms of ${opening.length} (aim: within 1000 ms)`);
console.log(`the figure (${figureSide} x ${figureSide} pixels) after a turn of the stage: median ${median(turns).toFixed(0)} ms ` +
            `of ${turns.length} (aim: a 512 x 512 figure in one 60 Hz frame, 16.7 ms)`);
for (const [eye, times] of Object.entries(redraws))
    console.log(`redraw, ${eye} colours: median ${median(times).toFixed(1)} ms, 9 in 10 within ` +
                `${quantile(times, 0.9).toFixed(1)} ms, slowest ${Math.max(...times).toFixed(1)} ms of ${times.length} ` +
                "(one 60 Hz frame: 16.7 ms)");
