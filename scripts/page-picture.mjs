// The README's picture of vesk.html: opened from disk in headless Chromium,
// a point pinned in the second order at 30 um, grabbed as JPEG.
// Usage: node scripts/page-picture.mjs OUT.jpg   (after make web, and npm ci in tests/web)
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const root = fileURLToPath(new URL("..", import.meta.url));
const { chromium } = createRequire(resolve(root, "tests/web/package.json"))("playwright-core");
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
const page = await browser.newPage({ viewport: { width: 1100, height: 820 } });
await page.goto(pathToFileURL(resolve(root, "build-web/vesk.html")).href);
await page.waitForSelector("body[data-ready=yes]");
await page.focus("#chart");
for (let i = 0; i < 224; ++i) await page.keyboard.press("ArrowLeft");
await page.screenshot({ path: process.argv[2], type: "jpeg", quality: 80 });
await browser.close();
