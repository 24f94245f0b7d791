// vesk.html in headless Chromium, opened from disk with the network off,
// from a folder whose name has spaces and letters beyond ASCII: its files
// are vesk-export's, its strips the desktop's, its read-out the window's,
// and the keyboard alone reaches every choice and the pin.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const root = fileURLToPath(new URL("../..", import.meta.url));
const vesk = {
    page: join(root, "build-web/vesk.html"),
    exporter: join(root, "build/vesk-export"),
    reading: join(root, "build/tests/reading-text"),
    viewer: join(root, "build/tests/viewer-colour"),
};
const work = mkdtempSync(join(tmpdir(), "vesk-web-"));
const folder = join(work, "Kurs Mineralogie – Dünnschliff");
let browser, page;

before(async () => {
    mkdirSync(folder);
    copyFileSync(vesk.page, join(folder, "vesk.html"));
    browser = await chromium.launch({
        executablePath: "/usr/bin/chromium",
        args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
               "--disable-sync", "--no-first-run"],
    });
    const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 900 } });
    await context.setOffline(true);
    // Nothing but the file itself may load.
    await context.route("**/*", (route) => (route.request().url().startsWith("file:") ? route.continue() : route.abort()));
    // Chromium drops a page's eleventh download when it starts within about
    // a second of the first: beyond one real download of each kind, the
    // tests read the bytes the page hands the browser.
    await context.addInitScript(() => {
        const create = URL.createObjectURL.bind(URL), click = HTMLAnchorElement.prototype.click;
        URL.createObjectURL = (blob) => { window.veskSaved = blob; return create(blob); };
        HTMLAnchorElement.prototype.click = function () { if (!window.veskHeld) click.call(this); };
    });
    page = await context.newPage();
    page.on("pageerror", (error) => assert.fail(`the page failed: ${error.message}`));
    await page.goto(pathToFileURL(join(folder, "vesk.html")).href);
    await page.waitForSelector("body[data-ready=yes]", { timeout: 20000 });
});

after(async () => {
    await browser?.close();
    rmSync(work, { recursive: true, force: true });
});

// What vesk-export writes with these options.
function exported(args, name) {
    const out = join(work, name);
    execFileSync(vesk.exporter, [...args, "-o", out]);
    return readFileSync(out);
}

// The file a download button gives.
async function download(label) {
    const [file] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: label }).click()]);
    return readFileSync(await file.path());
}

// The bytes a download button hands the browser, with no download.
async function saved(label) {
    await page.evaluate(() => { window.veskHeld = true; window.veskSaved = null; });
    await page.getByRole("button", { name: label }).click();
    const base64 = await page.evaluate(() => new Promise((done) => {
        const reader = new FileReader();
        reader.onload = () => done(reader.result.slice(reader.result.indexOf(",") + 1));
        reader.readAsDataURL(window.veskSaved);
        window.veskHeld = false;
    }));
    return Buffer.from(base64, "base64");
}

async function choose({ space = "sRGB", light = "D65", eye = "classic tables", plate = "none", polars = "crossed", minerals = true }) {
    await page.getByRole("radio", { name: space, exact: true }).check();
    await page.selectOption("#light", light);
    await page.getByRole("radio", { name: eye }).check();
    await page.getByRole("radio", { name: plate }).check();
    await page.getByRole("radio", { name: polars, exact: true }).check();
    await page.getByRole("checkbox", { name: "mineral names" }).setChecked(minerals);
}

test("the page opened offline from a folder with spaces and accents, with its chart", async () => {
    // The field alone covers more than a fifth of the page.
    const inked = await page.evaluate(() => {
        const canvas = document.getElementById("page");
        const d = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        let ink = 0;
        for (let i = 0; i < d.length; i += 4) ink += d[i] + d[i + 1] + d[i + 2] < 600;
        return ink / (d.length / 4);
    });
    assert.ok(inked > 0.2, `${inked} of the page drawn`);
    assert.match(await page.textContent("#space"), /sRGB/);
    // A class sees the lamp as the eye does; the classic tables are a choice.
    assert.equal(await page.isChecked("input[name=eye][value=as-seen]"), true);
});

test("the 22 strips are the desktop's, byte for byte", async () => {
    const lights = ["EEW", "D32", "D33", "D40", "D50", "D55", "D65", "D68", "D73", "D95", "CIE A"];
    for (const space of ["sRGB", "CIE RGB"])
        for (const light of lights) {
            await choose({ space, light });
            const strip = await saved("Strip (TIFF)");
            assert.ok(strip.equals(exported(["--color-space", space, "--illuminant", light], "strip.tif")), `${space}, ${light}`);
        }
});

test("each download is vesk-export's file for the same options", async () => {
    await choose({ space: "CIE RGB", light: "CIE A", eye: "as seen by the eye", plate: "red plate, 551 nm", polars: "parallel", minerals: false });
    const light = ["--illuminant", "CIE A", "--color-space", "CIE RGB", "--as-seen", "--polars", "parallel"];
    const chart = ["--michel-levy", ...light, "--compensator", "red", "--minerals", "none"];
    const cases = [["Chart (PDF)", chart, "c.pdf"], ["Chart (SVG)", chart, "c.svg"], ["Strip (TIFF)", light, "s.tif"],
                   ["Strip (PNG)", light, "s.png"], ["Table (CSV)", ["--table", ...light], "t.csv"]];
    for (const [label, args, name] of cases) {
        const file = await download(label), desktop = exported(args, name);
        assert.ok(file.equals(desktop), label);
    }
    // A download is named after what it shows.
    await choose({ light: "CIE A", eye: "as seen by the eye", plate: "red plate, 551 nm" });
    const [named] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Chart (PDF)" }).click()]);
    assert.equal(named.suggestedFilename(), "michel-levy-cie-a-as-seen-red-plate.pdf");
    await choose({ space: "CIE RGB", light: "CIE A", eye: "as seen by the eye", plate: "red plate, 551 nm", polars: "parallel", minerals: false });
    // Both polars and Letter paper: a chart of vesk-export's, the strip and the table crossed.
    await page.getByRole("radio", { name: "both: parallel in a strip below" }).check();
    await page.selectOption("#paper", "letter");
    const seen = ["--illuminant", "CIE A", "--color-space", "CIE RGB", "--as-seen"];
    assert.ok((await saved("Chart (PDF)")).equals(exported(["--michel-levy", ...seen, "--polars", "both", "--paper", "letter",
                                                           "--compensator", "red", "--minerals", "none"], "b.pdf")));
    assert.ok((await saved("Table (CSV)")).equals(exported(["--table", ...seen], "b.csv")));
    await page.selectOption("#paper", "a4");
    await page.getByRole("radio", { name: "parallel", exact: true }).check();
    // An anomalous mineral's strip below the field.
    await page.selectOption("#anomalous", "example:zero-near-550");
    assert.ok((await saved("Chart (PDF)")).equals(exported([...chart, "--dispersion", "example:zero-near-550"], "a.pdf")));
    await page.selectOption("#anomalous", "");
    await choose({});
    const classic = ["--illuminant", "D65", "--color-space", "sRGB"];
    assert.ok((await saved("Chart (PDF)")).equals(exported(["--michel-levy", ...classic], "d.pdf")));
    assert.ok((await saved("Table (CSV)")).equals(exported(["--table", ...classic], "d.csv")));
});

// The point of the field at a retardation and a thickness, on the screen.
async function pointAt(nm, um) {
    const field = await page.evaluate(() => {
        const box = document.querySelector("#page").getBoundingClientRect();
        return { box: { x: box.x, y: box.y, width: box.width, height: box.height } };
    });
    const f = await page.evaluate(() => window.veskField);
    const x = f.left + (f.right - f.left) * nm / 2500, y = f.bottom + (f.top - f.bottom) * um / 50;
    return { x: field.box.x + x / f.width * field.box.width, y: field.box.y + (f.height - y) / f.height * field.box.height };
}
const desktop = (...args) => execFileSync(vesk.reading, args.map(String)).toString().trim();

// The bytes of each row of the table vesk-export computes for these options: its last three columns.
const rowBytes = (args) => exported(["--table", ...args], "rows.csv").toString().trim().split("\n").slice(2)
    .map((line) => line.split(",").slice(7).map(Number));
// What a colour-managed viewer shows of CIE RGB bytes on an sRGB screen.
const viewed = (colours) => execFileSync(vesk.viewer, colours.flat().map(String)).toString().trim().split("\n")
    .map((line) => line.split(" ").map(Number));

test("the chart and the strip show the files' colours in sRGB, as a colour-managed viewer does", async () => {
    for (const space of ["sRGB", "CIE RGB"]) {
        await choose({ space });
        // The strip is drawn once the chart's frame is painted.
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
        const rows = rowBytes(["--illuminant", "D65", "--color-space", space]);
        // Field pixels at 1 um, below every line of birefringence, each with
        // the row whose column holds its centre; strip pixels at rows between
        // its grid's lines, left of its first upright line.
        const shown = await page.evaluate((nms) => {
            const canvas = document.getElementById("page"), f = window.veskField, scale = canvas.width / f.width;
            const field = nms.map((nm) => {
                const x = Math.floor((f.left + (f.right - f.left) * nm / 2500) * scale);
                const y = Math.floor((f.height - f.bottom - (f.top - f.bottom) / 50) * scale);
                const row = Math.floor(((x + 0.5) / scale - f.left) / (f.right - f.left) * 1000);
                return { row, pixel: [...canvas.getContext("2d").getImageData(x, y, 1, 1).data.slice(0, 3)] };
            });
            const strip = document.getElementById("strip").getContext("2d");
            return { field, strip: [290, 370, 530, 610, 770, 850, 930].map((row) => ({ row, pixel: [...strip.getImageData(75, 50 + row, 1, 1).data.slice(0, 3)] })) };
        }, [700, 900, 1300, 1500, 1900, 2100, 2400]);
        const candidates = shown.field.flatMap(({ row }) => [row - 1, row, row + 1]);
        const bytes = [...candidates, ...shown.strip.map(({ row }) => row)].map((row) => rows[row]);
        const expected = space === "sRGB" ? bytes : viewed(bytes);
        const near = (a, b) => a.every((v, c) => Math.abs(v - b[c]) <= (space === "sRGB" ? 0 : 1));
        shown.field.forEach(({ row, pixel }, i) =>
            assert.ok(expected.slice(3 * i, 3 * i + 3).some((colour) => near(pixel, colour)), `${space}: field ${pixel} at row ${row}`));
        shown.strip.forEach(({ row, pixel }, i) =>
            assert.ok(near(pixel, expected[candidates.length + i]), `${space}: strip ${pixel} at row ${row}`));
        if (space !== "sRGB")
            assert.ok(shown.strip.some(({ row, pixel }) => !near(pixel, rows[row])), "CIE RGB's bytes themselves are not what a viewer shows");
    }
    await choose({});
});

test("pointing reads what the desktop window reads", async () => {
    await choose({ plate: "red plate, 551 nm" });
    await page.fill("#thickness", "30");
    await page.press("#thickness", "Enter");
    for (const nm of [101, 691, 1201, 2301]) {
        const at = await pointAt(nm, 20);
        await page.mouse.move(at.x, at.y);
        const row = Math.floor(nm / 2.5) * 2.5;
        assert.equal(await page.textContent("#readout"), desktop(row, 30), `${nm} nm`);
    }
    // Below the field, on the strip with the plate added.
    const strip = await pointAt(1001, -2);
    await page.mouse.move(strip.x, strip.y);
    assert.equal(await page.textContent("#readout"), desktop(1000, 551, "added"));
    await page.fill("#thickness", "60");
    await page.press("#thickness", "Enter");
    const high = await pointAt(1001, 40);
    await page.mouse.move(high.x, high.y);
    assert.equal(await page.textContent("#readout"), desktop(1000, 60));
    await page.fill("#thickness", "30");
    await page.press("#thickness", "Enter");
    await page.mouse.move(0, 0);
    // Text that is no thickness or temperature in range is refused in the window's words.
    // It stands beside its field, which names it as its description.
    for (const [field, typed, current] of [["thickness", "3O", 30], ["kelvin", "500", 3200]]) {
        await page.fill(`#${field}`, typed);
        await page.press(`#${field}`, "Enter");
        assert.equal(await page.textContent(`#${field}-refused`), desktop("refuse", field, typed, current));
        assert.equal(await page.isVisible(`#${field}-refused`), true);
        assert.equal(await page.getAttribute(`#${field}`, "aria-invalid"), "true");
        assert.equal(await page.locator(`#${field}`).evaluate((input) => input.ariaDescribedByElements?.[0]?.id ??
                                                                         input.getAttribute("aria-describedby")),
                     `${field}-refused`);
        assert.equal(await page.inputValue(`#${field}`), String(current));
    }
    // A decimal comma, as a German keypad types it, is taken.
    await page.fill("#thickness", "28,5");
    await page.press("#thickness", "Enter");
    assert.equal(await page.inputValue("#thickness"), "28.5");
    assert.equal(await page.isVisible("#thickness-refused"), false, "a value taken clears the refusal");
    await page.fill("#thickness", "30");
    await page.press("#thickness", "Enter");
});

test("a paste of millions of letters into a field is refused, and the page goes on working", async () => {
    for (const field of ["thickness", "kelvin"]) {
        // As a script or an extension can set it, past the field's own length limit.
        await page.evaluate((id) => {
            const input = document.getElementById(id);
            input.value = "7".repeat(2_000_000);
            input.dispatchEvent(new Event("change"));
        }, field);
        assert.match(await page.textContent(`#${field}-refused`), /"7{48}\.\.\.7{29}"/, field);
    }
    assert.equal(await page.inputValue("#thickness"), "30");
    assert.equal(await page.getAttribute("#thickness", "maxlength"), "64");
    const at = await pointAt(691, 20);
    await page.mouse.move(at.x, at.y);
    assert.equal(await page.textContent("#readout"), desktop(690, 30));
    assert.ok((await saved("Table (CSV)")).equals(exported(["--table", "--illuminant", "D65", "--color-space", "sRGB"], "p.csv")));
    await page.mouse.move(0, 0);
});

test("the keyboard alone reaches every choice, pins a point and moves the pin", async () => {
    await page.focus("body");
    const reached = new Set();
    for (let i = 0; i < 40; ++i) {
        await page.keyboard.press("Tab");
        reached.add(await page.evaluate(() => document.activeElement.id || document.activeElement.name ||
                                            document.activeElement.textContent.trim()));
    }
    for (const control of ["thickness", "space", "light", "kelvin", "eye", "plate", "polars", "minerals", "chart",
                           "Chart (PDF)", "Chart (SVG)", "Strip (TIFF)", "Strip (PNG)", "Table (CSV)"])
        assert.ok(reached.has(control), `Tab reaches ${control}`);
    await page.focus("#chart");
    await page.keyboard.press("ArrowRight");
    assert.equal(await page.textContent("#readout"), desktop(1250, 30));
    await page.keyboard.press("ArrowRight");
    assert.equal(await page.textContent("#readout"), desktop(1252.5, 30));
    await page.keyboard.press("ArrowUp");
    assert.equal(await page.inputValue("#thickness"), "31");
    assert.equal(await page.textContent("#readout"), desktop(1252.5, 31));
    assert.equal(await page.isVisible("#pin"), true);
    // The pin carries its values beside it, as the window's does.
    assert.equal(await page.textContent("#pin-label"), desktop("pin", 1252.5, 31));
    await page.keyboard.press("Escape");
    assert.equal(await page.isVisible("#pin"), false);
    assert.match(await page.textContent("#readout"), /^Point at the chart/);
    assert.equal(await page.getAttribute("#readout", "aria-live"), "polite");
});

test("the reasoning opens from the keyboard, a real section with a heading, in the help's words", async () => {
    const summary = page.locator("#reasoning summary");
    await summary.focus();
    await page.keyboard.press("Enter");
    assert.equal(await page.getAttribute("#reasoning", "open"), "");
    const heading = page.getByRole("heading", { name: "Reading interference colours" });
    assert.equal(await heading.isVisible(), true);
    const items = await page.locator("#reasoning-text li").allTextContents();
    assert.ok(items.length >= 6, `${items.length} items`);
    assert.ok(items.some((item) => item.startsWith("The order with the red plate.")), items.join("\n"));
    // Its figure, drawn once the section has opened: the field and the plate added and subtracted, a band every
    // 5 nm, and a caption naming the colours.
    await page.waitForFunction(() => document.querySelectorAll("#red-plate-drawing svg rect").length > 0);
    assert.equal(await page.locator("#red-plate-drawing svg rect").count(), 3 * 330);
    assert.match(await page.textContent("#red-plate-caption"),
                 /^The red plate at work, 0 to 1650 nm left to right: a 100 nm first-order grey \(the mark\) turns 2nd-order blue/);
    assert.equal(await page.getByRole("img", { name: /The red plate at work/ }).count(), 1);
    await summary.focus();
    await page.keyboard.press("Enter");
    assert.equal(await page.getAttribute("#reasoning", "open"), null);
});

test("printed, the chart alone fills one landscape page, with no controls and no black strip", async () => {
    const pdf = join(work, "printed.pdf");
    await page.emulateMedia({ media: "print" });
    for (const hidden of ["#choices", "header", "#readout", "#strip-figure", "#reasoning", "#figure-panel", "#photo-panel", "#nudge"])
        assert.equal(await page.isVisible(hidden), false, hidden);
    assert.equal(await page.isVisible("#chart"), true);
    await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
    await page.emulateMedia({ media: "screen" });
    const info = execFileSync("pdfinfo", [pdf]).toString();
    assert.match(info, /^Pages:\s+1$/m);
    const [, width, height] = info.match(/Page size:\s+([\d.]+) x ([\d.]+)/).map(Number);
    assert.ok(width > height, `${width} x ${height}: landscape`);
    assert.doesNotMatch(execFileSync("pdftotext", [pdf, "-"]).toString(), /Download|Section thickness/);
    // The page's darkest rows: none black across the page, as the strip's frame would be.
    const gray = execFileSync("pdftoppm", ["-r", "30", "-gray", pdf]).toString("latin1");
    const [, w, h] = gray.match(/^P5\s+(\d+)\s+(\d+)\s+255\s/).map(Number);
    const pixels = Buffer.from(gray.slice(gray.length - w * h), "latin1");
    let blackRows = 0;
    for (let y = 0; y < h; ++y) {
        let dark = 0;
        for (let x = 0; x < w; ++x) dark += pixels[y * w + x] < 40;
        blackRows += dark > 0.9 * w;
    }
    assert.equal(blackRows, 0, "rows black from edge to edge");
});

test("on a laptop the chart and its read-out are in view together, and the strip is small and labelled", async () => {
    const laptop = await browser.newContext({ viewport: { width: 1366, height: 657 } });
    await laptop.setOffline(true);
    const p = await laptop.newPage();
    await p.goto(pathToFileURL(join(folder, "vesk.html")).href);
    await p.waitForSelector("body[data-ready=yes]", { timeout: 20000 });
    const chart = await p.locator("#page").boundingBox();
    await p.mouse.move(chart.x + chart.width * 0.5, chart.y + chart.height * 0.6);
    assert.match(await p.textContent("#readout"), / nm, /);
    const readout = await p.locator("#readout").boundingBox();
    assert.ok(chart.y >= 0 && chart.y + chart.height <= 657, `the chart from ${chart.y} to ${chart.y + chart.height}`);
    assert.ok(readout.y >= 0 && readout.y + readout.height <= 657, `the read-out from ${readout.y} to ${readout.y + readout.height}`);
    const strip = await p.locator("#strip").boundingBox();
    assert.ok(strip.height <= 400, `the strip ${strip.height} px tall`);
    assert.match(await p.textContent("#strip-figure figcaption"), /Strip \(TIFF\)/);
    await laptop.close();
});

// The texts the page's chart sets, by their size in CSS pixels, as the
// canvas is asked to draw them.
function recordChartTexts() {
    window.veskTexts = [];
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (words, ...rest) {
        if (this.canvas.id === "page")
            window.veskTexts.push({ words, px: parseFloat(this.font) / (window.devicePixelRatio || 1) });
        return fillText.call(this, words, ...rest);
    };
}

test("the chart is on the first screen, its texts 11 CSS px or more, its axes' numbers 12, on every device", async () => {
    for (const [width, height, touch] of [[390, 844, true], [820, 1180, true], [1366, 657, false], [360, 640, true],
                                          [844, 390, true]]) {
        const context = await browser.newContext({ viewport: { width, height }, hasTouch: touch, isMobile: touch });
        await context.setOffline(true);
        const p = await context.newPage();
        await p.addInitScript(recordChartTexts);
        await p.goto(pathToFileURL(join(folder, "vesk.html")).href);
        await p.waitForSelector("body[data-ready=yes]", { timeout: 20000 });
        // The chart on the first screen, wherever the choices stand.
        const chartTop = (await p.locator("#chart").boundingBox()).y;
        assert.ok(chartTop < height / 2, `${width} x ${height}: the chart ${chartTop} px down`);
        const texts = await p.evaluate(() => {
            window.veskTexts = [];
            window.dispatchEvent(new Event("resize"));
            document.getElementById("minerals").click();
            document.getElementById("minerals").click();
            return window.veskTexts;
        });
        await context.close();
        assert.ok(texts.length > 20, `${width} px: ${texts.length} texts`);
        for (const { words, px } of texts) {
            assert.ok(px >= 11 - 1e-6, `${width} px: "${words}" at ${px} px`);
            if (/^\d+$/.test(words)) assert.ok(px >= 12 - 1e-6, `${width} px: the axis's "${words}" at ${px} px`);
        }
    }
});

test("on a phone, a finger reads the chart, a tap pins, buttons move the pin, and every control is 44 px tall", async () => {
    const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
    await phone.setOffline(true);
    const p = await phone.newPage();
    p.on("pageerror", (error) => assert.fail(`the page failed: ${error.message}`));
    await p.goto(pathToFileURL(join(folder, "vesk.html")).href);
    await p.waitForSelector("body[data-ready=yes]", { timeout: 20000 });
    for (const control of await p.locator("#choices button, #choices select, #choices input[inputmode], #choices label, #nudge button, summary").all()) {
        const box = await control.boundingBox();
        if (box) assert.ok(box.height >= 44 - 0.01, `${await control.textContent()}: ${box.height} px`);
    }
    // The chart on the first screen, the choices in a panel that opens and closes above it.
    assert.ok((await p.locator("#chart").boundingBox()).y < 844 / 2, "the chart on the first screen");
    assert.equal(await p.isVisible("#light"), false, "the choices closed");
    await p.locator("#choices-panel summary").tap();
    assert.equal(await p.isVisible("#light"), true, "the choices opened");
    for (const control of await p.locator("#choices button, #choices select, #choices input[inputmode], #choices label").all()) {
        const box = await control.boundingBox();
        if (box) assert.ok(box.height >= 44 - 0.01, `${await control.textContent()}: ${box.height} px`);
    }
    await p.locator("#choices-panel summary").tap();
    const hint = await p.textContent("#readout");
    assert.match(hint, /Drag a finger/);
    assert.match(hint, /a tap pins/);
    await p.locator("#chart").scrollIntoViewIfNeeded();
    const box = await p.locator("#page").boundingBox();
    const retardationRead = async () => Number((await p.textContent("#readout")).split(" nm")[0]);
    // A drag reads the point above the finger, all the way.
    const read = [];
    for (const share of [0.3, 0.5]) {
        await p.locator("#chart").dispatchEvent("pointermove", { pointerType: "touch", isPrimary: true,
            clientX: box.x + box.width * share, clientY: box.y + box.height * 0.6 });
        read.push(await retardationRead());
        assert.equal(await p.isVisible("#finger"), true);
    }
    assert.ok(read[1] > read[0], read.join(" < "));
    await p.locator("#chart").dispatchEvent("pointerleave");
    await p.touchscreen.tap(box.x + box.width * 0.4, box.y + box.height * 0.6);
    assert.equal(await p.isVisible("#pin"), true, "a tap pins");
    const pinned = await retardationRead();
    await p.getByRole("button", { name: "2.5 nm ▶: the pin a row to the right" }).tap();
    assert.equal(await retardationRead(), pinned + 2.5);
    await p.getByRole("button", { name: "1 µm thicker" }).tap();
    assert.equal(await p.inputValue("#thickness"), "31");
    await phone.close();
});

test("a phone held sideways gives the chart its width", async () => {
    const sideways = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true });
    const p = await sideways.newPage();
    await p.goto(pathToFileURL(join(folder, "vesk.html")).href);
    await p.waitForSelector("body[data-ready=yes]", { timeout: 20000 });
    const chart = await p.locator("#chart").boundingBox();
    assert.ok(chart.width >= 0.9 * 844 - 32, `${chart.width} px of 844`);
    await sideways.close();
});

test("on a phone's width the choices stand above the chart; a dark scheme stays around the chart", async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    const form = await page.locator("#choices").boundingBox(), chart = await page.locator("#chart").boundingBox();
    assert.ok(chart.y >= form.y + form.height, "the chart below the choices");
    assert.ok(chart.x >= 0 && chart.x + chart.width <= 390 + 0.5, "the chart within the width");
    // Painted again at its new size: a canvas pixel a screen pixel.
    await page.waitForFunction(() => {
        const canvas = document.getElementById("page");
        return canvas.width === Math.round(canvas.clientWidth * devicePixelRatio);
    }, null, { timeout: 5000 });
    await page.emulateMedia({ colorScheme: "dark" });
    const colours = await page.evaluate(() => ({
        body: getComputedStyle(document.body).backgroundColor,
        chart: getComputedStyle(document.querySelector("#chart")).backgroundColor,
    }));
    assert.notEqual(colours.body, "rgb(255, 255, 255)");
    assert.equal(colours.chart, "rgb(255, 255, 255)");
    await page.emulateMedia({ colorScheme: "light" });
    await page.setViewportSize({ width: 1280, height: 900 });
});

test("an interference figure reads the red plate, turns with the stage and downloads vesk-export's file", async () => {
    await choose({});
    await page.locator("#figure-panel summary").click();
    await page.selectOption("#crystal", "calcite");
    await page.selectOption("#figure-plate", "551");
    assert.match(await page.textContent("#figure-reading"), /north-west and south-east quadrants turned blue.*negative/);
    const pixels = () => page.evaluate(() =>
        Array.from(document.getElementById("figure").getContext("2d").getImageData(0, 0, 256, 256).data));
    const calcite = await pixels();
    assert.deepEqual(calcite.slice(0, 3), [0, 0, 0], "dark beyond the aperture");
    assert.ok(calcite.slice(4 * (128 * 256 + 160), 4 * (128 * 256 + 160) + 3).some((v) => v > 0), "lit inside it");

    await page.selectOption("#crystal", "muscovite");
    await page.selectOption("#figure-view", "1");
    await page.selectOption("#figure-plate", "0");
    assert.match(await page.textContent("#figure-reading"), /^Put the red plate in/);
    const atZero = await pixels();
    await page.focus("#stage");
    for (let i = 0; i < 45; ++i) await page.keyboard.press("ArrowRight");
    assert.equal(await page.getAttribute("#stage", "aria-valuetext"), "45 degrees");
    assert.notDeepEqual(await pixels(), atZero, "the isogyres open as the stage turns");

    // At the pointer: the direction, its retardation and its colour's name; beyond the aperture, the plate's sentence.
    await page.locator("#figure").scrollIntoViewIfNeeded();
    const box = await page.locator("#figure").boundingBox();
    await page.mouse.move(box.x + box.width * 0.75, box.y + box.height / 2);
    assert.match(await page.textContent("#figure-reading"), /^25\.\d° from the axis, retardation \d+ nm: \d+(st|nd|rd|th)-order /);
    await page.mouse.move(box.x + 2, box.y + 2);
    assert.match(await page.textContent("#figure-reading"), /^Put the red plate in/);
    await page.mouse.move(0, 0);

    const png = await saved("Figure (PNG)");
    assert.ok(png.equals(exported(["--interference-figure", "--crystal", "muscovite", "--view", "acute-bisectrix", "--stage", "45",
                                   "--size", "256", "--illuminant", "D65", "--color-space", "sRGB"], "figure.png")));
    await page.selectOption("#aperture", "0.95");
    await page.fill("#tilt", "10");
    await page.press("#tilt", "Enter");
    const tilted = await saved("Figure (PNG)");
    assert.ok(tilted.equals(exported(["--interference-figure", "--crystal", "muscovite", "--view", "acute-bisectrix", "--stage", "45",
                                      "--size", "256", "--aperture", "0.95", "--tilt", "10", "--illuminant", "D65", "--color-space",
                                      "sRGB"], "tilted.png")));
    // The crystal's own 2Vz, 143 degrees for muscovite (2V 37 across X), replaced by one typed with a comma.
    assert.equal(await page.inputValue("#two-v"), "143");
    await page.fill("#two-v", "60,5");
    await page.press("#two-v", "Enter");
    const opened = await saved("Figure (PNG)");
    assert.ok(opened.equals(exported(["--interference-figure", "--crystal", "muscovite", "--view", "acute-bisectrix", "--stage", "45",
                                      "--size", "256", "--aperture", "0.95", "--tilt", "10", "--two-v", "60.5", "--illuminant", "D65",
                                      "--color-space", "sRGB"], "opened.png")));
    // The section's thickness with a decimal comma; a value that is none is refused beside the figure.
    await page.fill("#figure-thickness", "28,5");
    await page.press("#figure-thickness", "Enter");
    const comma = await saved("Figure (PNG)");
    assert.ok(comma.equals(exported(["--interference-figure", "--crystal", "muscovite", "--view", "acute-bisectrix", "--stage", "45",
                                     "--size", "256", "--aperture", "0.95", "--tilt", "10", "--two-v", "60.5", "--thickness", "28.5",
                                     "--illuminant", "D65", "--color-space", "sRGB"], "comma.png")));
    await page.fill("#figure-thickness", "abc");
    await page.press("#figure-thickness", "Enter");
    assert.match(await page.textContent("#figure-reading"), /^The thickness is a number of micrometres from 0\.1 to 1000: "abc" is not; 28\.5 µm stays/);
    assert.equal(await page.inputValue("#figure-thickness"), "28.5");
    await page.fill("#figure-thickness", "30");
    await page.press("#figure-thickness", "Enter");
    await page.fill("#two-v", "200");
    await page.press("#two-v", "Enter");
    assert.match(await page.textContent("#figure-reading"), /^2Vz is a number of degrees from 0 to 179: "200" is not; 60.5 degrees stays/);
    assert.equal(await page.inputValue("#two-v"), "60,5", "the field shows again the angle drawn, as typed");
    await page.selectOption("#crystal", "olivine");
    assert.equal(await page.inputValue("#two-v"), "86", "another crystal, its own angle");
    await page.selectOption("#crystal", "muscovite");
    await page.selectOption("#aperture", "0.85");
    await page.fill("#tilt", "0");
    await page.press("#tilt", "Enter");
    await page.locator("#figure-panel summary").click();
});

// PNG's CRC-32 (ISO 3309), by bits: node:zlib has one only from Node 20.15,
// and Debian 12 ships Node 18.
function crc32(bytes) {
    let crc = 0xffffffff;
    for (const byte of bytes) {
        crc ^= byte;
        for (let k = 0; k < 8; ++k) crc = crc & 1 ? (crc >>> 1) ^ 0xedb88320 : crc >>> 1;
    }
    return (crc ^ 0xffffffff) >>> 0;
}

// A PNG of a white band above a band of one colour, as a photo of a grain
// beside the lamp's light; with an iCCP chunk when given.
function bandsPng(colour, iccp = null) {
    const width = 120, height = 80, raw = Buffer.alloc((width * 3 + 1) * height);
    for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x) raw.set(y < height / 2 ? [255, 255, 255] : colour, y * (width * 3 + 1) + 1 + 3 * x);
    const chunk = (type, data) => {
        const length = Buffer.alloc(4), crc = Buffer.alloc(4), body = Buffer.concat([Buffer.from(type), data]);
        length.writeUInt32BE(data.length);
        crc.writeUInt32BE(crc32(body));
        return Buffer.concat([length, body, crc]);
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header.set([8, 2, 0, 0, 0], 8);
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk("IHDR", header),
                          ...(iccp ? [chunk("iCCP", iccp)] : []), chunk("IDAT", deflateSync(raw)),
                          chunk("IEND", Buffer.alloc(0))]);
}

// The iCCP chunk's data of a PNG vesk-export writes in Display P3.
function displayP3Iccp() {
    const png = exported(["--color-space", "Display P3"], "p3-strip.png");
    for (let at = 8; at < png.length;) {
        const length = png.readUInt32BE(at), type = png.toString("latin1", at + 4, at + 8);
        if (type === "iCCP") return png.subarray(at + 8, at + 8 + length);
        at += 12 + length;
    }
    throw new Error("no iCCP chunk");
}

// sRGB levels as Display P3's (the same white and tone curve; the linear
// map of IEC 61966-2-1's and SMPTE EG 432-1's primaries).
function srgbToDisplayP3(levels) {
    const linear = levels.map((v) => (v /= 255) <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
    const m = [[0.8224621, 0.1775380, 0], [0.0331941, 0.9668058, 0], [0.0170827, 0.0723974, 0.9105199]];
    return m.map((row) => {
        const v = Math.min(1, Math.max(0, row[0] * linear[0] + row[1] * linear[1] + row[2] * linear[2]));
        return Math.round(255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * v ** (1 / 2.4) - 0.055));
    });
}

// A photo of a white band above the chart's colour at nm (as the eye sees
// it, from vesk-export's table), in sRGB or in Display P3 with its profile,
// opened in the page's photo panel by its file input, or dropped on the
// page, its panel closed, as from a file manager; answers how to tap its
// pixel (x, y), as the canvas stands then.
async function openGrainPhoto(nm, name, { drop = false, p3 = false } = {}) {
    const row = exported(["--table", "--as-seen", "--range", `${nm}:${nm + 1}:1`], `${name}.csv`).toString().split("\n")
        .find((line) => line.startsWith(`${nm},`));
    const photo = join(work, `${name}.png`);
    const colour = row.split(",").slice(7).map(Number);
    writeFileSync(photo, p3 ? bandsPng(srgbToDisplayP3(colour), displayP3Iccp()) : bandsPng(colour));
    if (drop) {
        const transfer = await page.evaluateHandle(([data, file]) => {
            const t = new DataTransfer();
            t.items.add(new File([new Uint8Array(data)], file, { type: "image/png" }));
            return t;
        }, [[...readFileSync(photo)], `${name}.png`]);
        await page.dispatchEvent("body", "dragover", { dataTransfer: transfer });
        await page.dispatchEvent("body", "drop", { dataTransfer: transfer });
    } else {
        await page.locator("#photo-panel summary").click();
        await page.setInputFiles("#photo-file", photo);
    }
    await page.waitForFunction((file) => document.getElementById("photo-reading").textContent
        .startsWith(`"${file}", 120 x 80 pixels: click a grain at its highest colour`), `${name}.png`);
    const tap = async (x, y) => {
        const box = await page.locator("#photo").boundingBox();
        await page.locator("#photo").click({ position: { x: (x + 0.5) / 120 * box.width, y: (y + 0.5) / 80 * box.height } });
    };
    return { photo, tap };
}

test("a photograph opened in the page reads a tapped spot as the command line does", async () => {
    await choose({ eye: "as seen by the eye" });
    await page.fill("#thickness", "30");
    await page.press("#thickness", "Enter");
    const { photo, tap } = await openGrainPhoto(690, "grain");
    await page.getByRole("radio", { name: /sets the white/ }).check();
    await tap(60, 15);
    assert.equal(await page.isChecked("#photo-read"), true, "the white is set once");
    // The tap lands on the pixel, or a neighbour where the photo's shown size rounds the click: white all the same.
    assert.match(await page.textContent("#photo-reading"), /^White set at (59|60|61), (14|15|16)/);
    await tap(60, 60);
    const reading = await page.textContent("#photo-reading");
    assert.match(reading, /^First choice 2nd-order blue, 690 nm \(ΔE 0\.0\), Δn 0\.023 at 30 µm: /);
    assert.match(reading, /One clear candidate: the 2nd order, 690 nm\.$/);
    const cli = execFileSync(vesk.exporter, ["--read-photo", photo, "--at", "60,60", "--white", "60,15"]).toString();
    assert.match(cli, /\n1,2,690,0\.0,0\.0230,/);
    // The chart's new thickness reads the spot again there.
    await page.fill("#thickness", "25");
    await page.press("#thickness", "Enter");
    assert.match(await page.textContent("#photo-reading"), /^First choice 2nd-order blue, 690 nm \(ΔE 0\.0\), Δn 0\.028 at 25 µm: /);
    await page.fill("#thickness", "30");
    await page.press("#thickness", "Enter");
    await page.locator("#photo-panel summary").click();
});

test("a photo dropped on the page opens in its panel, and the spot's radius is taken by the core's rule", async () => {
    await choose({ eye: "as seen by the eye" });
    const { tap } = await openGrainPhoto(690, "dropped", { drop: true });
    assert.equal(await page.evaluate(() => document.getElementById("photo-panel").open), true,
                 "a drop on the page opens the panel");
    for (const [typed, kept, says] of [["101", "5", /from 0 to 100: "101" is not; 5 px stays/], ["12,4", "12", null]]) {
        await page.fill("#photo-radius", typed);
        await page.press("#photo-radius", "Enter");
        assert.equal(await page.inputValue("#photo-radius"), kept, typed);
        if (says) assert.match(await page.textContent("#photo-reading"), says);
    }
    await tap(60, 60);
    assert.match(await page.textContent("#photo-reading"), /^First choice 2nd-order blue, 690 nm /);
    await page.fill("#photo-radius", "5");
    await page.press("#photo-radius", "Enter");
    await page.locator("#photo-panel summary").click();
});

test("with the photo focused, the arrows move its spot and Enter taps it", async () => {
    await choose({ eye: "as seen by the eye" });
    const { tap } = await openGrainPhoto(690, "keys");
    await tap(60, 60);
    const spotTop = () => page.evaluate(() => document.getElementById("photo-spot").style.top);
    const before = await spotTop();
    await page.getByRole("radio", { name: /sets the white/ }).check();
    await page.focus("#photo");
    for (let i = 0; i < 50; ++i) await page.keyboard.press("ArrowUp");
    assert.equal(await page.textContent("#photo-reading"), "Press Enter to set the white here.");
    assert.notEqual(await spotTop(), before, "the spot moves with the keys");
    await page.keyboard.press("Enter");
    assert.match(await page.textContent("#photo-reading"), /^White set at (59|60|61), (9|10|11): click a spot/);
    assert.equal(await page.isChecked("#photo-read"), true, "the white is set once");
    for (let i = 0; i < 50; ++i) await page.keyboard.press("ArrowDown");
    assert.match(await page.textContent("#photo-reading"), /^First choice 2nd-order blue, 690 nm \(ΔE 0\.0\)/);
    await page.locator("#photo-panel summary").click();
});

// The page hands the browser's pixels over through a VideoFrame, or a
// canvas where there is none or where its frames keep their own order
// (blue first) whatever is asked: each way converts a profiled photo to
// sRGB. Each way runs in a page of its own, its frames set up before the
// page's scripts.
test("a Display P3 photo reads as its sRGB copy, through each way the page takes its pixels", async () => {
    const ways = {
        frames: () => {
            const Real = window.VideoFrame;
            window.veskFramesCopied = 0;
            window.VideoFrame = class extends Real {
                copyTo(...args) { ++window.veskFramesCopied; return super.copyTo(...args); }
            };
        },
        "no frames": () => { window.VideoFrame = undefined; },
        "frames that keep their own order": () => {
            const Real = window.VideoFrame;
            window.VideoFrame = class extends Real {
                async copyTo(destination) {
                    const rgba = new Uint8Array(destination.byteLength);
                    await super.copyTo(rgba, { format: "RGBA", colorSpace: "srgb" });
                    for (let i = 0; i < rgba.length; i += 4) destination.set([rgba[i + 2], rgba[i + 1], rgba[i], 255], i);
                }
            };
        },
    };
    const main = page;
    const readings = {};
    try {
        for (const [way, setUp] of Object.entries(ways)) {
            page = await main.context().newPage();
            await page.addInitScript(setUp);
            await page.goto(main.url());
            await page.waitForSelector("body[data-ready=yes]", { timeout: 20000 });
            await choose({ eye: "as seen by the eye" });
            for (const p3 of [false, true]) {
                const { tap } = await openGrainPhoto(690, `${way}-${p3}`.replaceAll(" ", "-"), { p3 });
                await tap(60, 60);
                const text = await page.textContent("#photo-reading");
                await page.locator("#photo-panel summary").click();
                const m = text.match(/^First choice (2nd-order \w+), (\d+) nm \(ΔE (\d+\.\d)\)/);
                assert.ok(m, `${way}: ${text}`);
                readings[`${way}${p3 ? ", Display P3" : ""}`] = { name: m[1], nm: Number(m[2]), deltaE: Number(m[3]) };
            }
            if (way === "frames") assert.ok(await page.evaluate(() => window.veskFramesCopied) > 0, "the frames' way ran");
            await page.close();
        }
    } finally {
        page = main;
    }
    const srgb = readings.frames;
    for (const [way, r] of Object.entries(readings))
        assert.ok(r.name === srgb.name && Math.abs(r.nm - srgb.nm) <= 2 && r.deltaE <= 1, `${way}: ${JSON.stringify(readings)}`);
});

test("the page widens the field and draws the minerals' lines, as vesk-export does", async () => {
    await choose({});
    await page.getByRole("checkbox", { name: "each mineral's own line" }).check();
    await page.selectOption("#field-retardation", "5000");
    assert.equal(await page.evaluate(() => window.veskField.retardation), 5000);
    assert.ok((await saved("Chart (PDF)")).equals(exported(["--michel-levy", "--mineral-lines", "--retardation", "5000",
                                                             "--illuminant", "D65", "--color-space", "sRGB"], "wide.pdf")));
    // The keys move the pin a row of the wider field: 5 nm.
    await page.focus("#chart");
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("ArrowRight");
    assert.match(await page.textContent("#readout"), /^2505 nm, /);
    await page.keyboard.press("Escape");
    await page.getByRole("checkbox", { name: "each mineral's own line" }).uncheck();
    await page.selectOption("#field-retardation", "2500");
});

test("quartz grains tapped in a photograph set the section's thickness", async () => {
    await choose({ eye: "as seen by the eye" });
    // Quartz's highest colour at 27 um: 243 nm.
    const { tap } = await openGrainPhoto(243, "quartz");
    await page.getByRole("radio", { name: /sets the white/ }).check();
    await tap(60, 15);
    await page.getByRole("radio", { name: /is a quartz grain/ }).check();
    for (const x of [30, 60, 90]) await tap(x, 60);
    // The colour of 243 nm is also that of its neighbours, a byte apart at most.
    const set = (await page.textContent("#photo-reading")).match(
        /^Set the section's thickness from 3 quartz grains: (\d+\.\d) µm \(spread 0\.0 µm\)\.$/);
    assert.ok(set, await page.textContent("#photo-reading"));
    assert.ok(Math.abs(Number(set[1]) - 27) <= 0.2, set[1]);
    assert.equal(Number(await page.inputValue("#thickness")), Number(set[1]), "the page's thickness is set");
    await page.getByRole("radio", { name: /reads the colour/ }).check();
    await page.locator("#photo-panel summary").click();
    await page.fill("#thickness", "30");
    await page.press("#thickness", "Enter");
});

test("axe-core finds no violation at a laptop's and a phone's width, and html-validate none in the page", async () => {
    const { HtmlValidate } = await import("html-validate");
    const report = await new HtmlValidate().validateFile(vesk.page);
    assert.equal(report.valid, true, JSON.stringify(report.results.flatMap((r) => r.messages.map((m) => m.message))));
    for (const [width, height] of [[1366, 657], [390, 844]]) {
        const context = await browser.newContext({ viewport: { width, height } });
        const p = await context.newPage();
        await p.goto(pathToFileURL(join(folder, "vesk.html")).href);
        await p.waitForSelector("body[data-ready=yes]", { timeout: 20000 });
        for (const id of ["reasoning", "figure-panel", "photo-panel"])
            await p.evaluate((panel) => { document.getElementById(panel).open = true; }, id);
        await p.addScriptTag({ path: join(root, "tests/web/node_modules/axe-core/axe.min.js") });
        const violations = await p.evaluate(async () =>
            (await axe.run()).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`));
        assert.deepEqual(violations, [], `${width} x ${height}`);
        await context.close();
    }
});

test("the page shows the birefringence chart, reads a point of either panel and downloads vesk-export's file", async () => {
    await choose({});
    await page.selectOption("#chart-kind", "birefringence");
    assert.ok((await saved("Chart (PDF)")).equals(exported(["--birefringence-chart", "--illuminant", "D65", "--color-space",
                                                             "sRGB"], "bc.pdf")));
    assert.equal((await page.evaluate(() => window.veskField)).width, 842, "an A4 page");
    await page.locator("#chart").scrollIntoViewIfNeeded();
    const box = await page.locator("#page").boundingBox();
    // Two thirds across the page and half-way up lies inside the enlarged panel on A4.
    await page.mouse.move(box.x + box.width * 0.62, box.y + box.height * 0.5);
    // To the nanometre and the tenth of a micrometre.
    assert.match(await page.textContent("#readout"), /^\d+ nm, \d+(st|nd|rd|th)-order .*, at \d+(\.\d)? µm: Δn ≈ 0\.0[0-4]\d/);
    await page.mouse.move(box.x + 2, box.y + 2);
    assert.match(await page.textContent("#readout"), /^Point at either panel/);
    await page.mouse.move(box.x + box.width / 2, box.y + box.height + 200);
    assert.match(await page.textContent("#readout"), /^Point at either panel/, "off the chart, this chart's hint");
    assert.equal(await page.isVisible("#pin"), false);
    await page.selectOption("#chart-kind", "michel-levy");
});
