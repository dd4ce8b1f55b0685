// The game in a real browser: Debian's chromium, headless, driven through puppeteer-core. The
// desktop game plays each replay offscreen first, which gives the point of every tap; the browser
// then plays the same replay with real clicks, touches and keys on the page, and reloads between
// the two visits. What the browser did, at the ticks it did it (its trace says when each tap
// arrived; a screenshot is taken with the game held still at a tick the page tells), becomes a
// second replay for the desktop: its trace must be the page's, tick for tick, and its
// screenshots the browser's.
//
//   node tests/web/browser_test.js --page build/web --game build/default/app/summerstory --out DIR
//
// Run by tools/web.sh --test, which installs chromium and puppeteer-core and sets NODE_PATH.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const here = __dirname;
const options = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const needed of ['page', 'game', 'out']) {
  if (!options[needed]) {
    console.error(`browser_test: --${needed} is missing`);
    process.exit(2);
  }
}
const chromium = options.chromium || '/usr/bin/chromium';
const seed = '1';
// A pixel differs when no pixel of the other screen at most one pixel away is within this of it
// in every channel. WebGL and the software renderer blend a level or two apart, and art drawn
// scaled or turned (the logo breathes and the sun turns on the title and the main menu) lands on
// fractional positions that WebGL keeps and the software renderer rounds, moving its edges by a
// pixel.
const channelTolerance = 24;
// The share of differing pixels a screen may have; a screen with art or a line missing differs
// in several times more.
const pixelTolerance = 0.005;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function parseReplay(file) {
  const commands = [];
  fs.readFileSync(file, 'utf8').split('\n').forEach((raw, index) => {
    const line = raw.replace(/\r$/, '');
    const text = line.trim();
    if (!text || text.startsWith('#') || text.startsWith('//')) return;
    const [kind, ...rest] = text.split(/\s+/);
    commands.push({ kind, args: rest, text: line.slice(line.indexOf(kind) + kind.length + 1), line: index + 1 });
  });
  return commands;
}

// Trace lines only: "<tick> <event> ...".
const traceLines = (text) => text.split('\n').filter((line) => /^\d+ [a-z_]+( |$)/.test(line));

function playOnDesktop(replay, saveDir, shotsDir) {
  fs.mkdirSync(shotsDir, { recursive: true });
  const run = childProcess.spawnSync(options.game,
    ['--offscreen', '--replay', replay, '--shots', shotsDir, '--save-dir', saveDir, '--seed', seed, '--trace'],
    { encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy' } });
  if (run.status !== 0) {
    console.error(run.stderr);
    throw new Error(`the desktop game failed on ${replay} (exit ${run.status})`);
  }
  return traceLines(run.stdout);
}

// The page's folder on 127.0.0.1, on a port the system picks; counts the bytes it sends.
function serve(folder) {
  folder = path.resolve(folder);
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
  const served = { bytes: 0 };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const body = fs.readFileSync(file);
    served.bytes += body.length;
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    response.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, served, port: server.address().port })));
}

// The trace lines the page prints on its console, as they come.
class Console {
  constructor(page) {
    this.lines = [];
    this.problems = [];
    page.on('console', (message) => {
      const text = message.text();
      if (message.type() === 'log' && /^\d+ [a-z_]+( |$)/.test(text)) this.lines.push({ text, at: Date.now() });
    });
    page.on('pageerror', (error) => this.problems.push(error.message));
    if (process.env.SUMMER_WEB_VERBOSE) page.on('console', (message) => console.log('[page]', message.type(), message.text()));
  }
  mark() { return this.lines.length; }
  since(mark) { return this.lines.slice(mark).map((line) => line.text); }
  async waitFor(pattern, from, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      const found = this.lines.slice(from).find((line) => pattern.test(line.text));
      if (found) return found;
      await sleep(20);
    }
    throw new Error(`the page never printed ${pattern}`);
  }
}

const keyNames = { z: 'z', x: 'x', c: 'c', escape: 'Escape', back: 'Backspace' };

// Plays a replay on the page: a wait is real time, a tap a mouse click or (every other one) a
// touch at the point the desktop traced for it, a type the browser's keyboard into the name prompt.
async function playInBrowser(page, console_, commands, desktopTrace, shotsDir) {
  fs.mkdirSync(shotsDir, { recursive: true });
  const taps = desktopTrace.filter((line) => / tap x=/.test(line)).map((line) => {
    const [, x, y] = line.match(/ tap x=([-0-9.e+]+) y=([-0-9.e+]+)/);
    return { x: Number(x), y: Number(y) };
  });
  let tapCount = 0;
  let promptFrom = console_.mark();
  const played = [];  // what the desktop must do again, with the tick of each
  for (const command of commands) {
    switch (command.kind) {
      case 'wait': {
        // As many ticks as it says (the game may run behind real time while it makes art).
        const from = await page.evaluate(() => Module.ticks || 0);
        const inPrompt = console_.since(promptFrom).some((line) => / prompt action=open /.test(line));
        if (inPrompt) await sleep((Number(command.args[0]) * 1000) / 60);
        else await waitUntil(page, `(Module.ticks || 0) >= ${from + Number(command.args[0])}`, 60, `${command.args[0]} ticks`);
        break;
      }
      case 'tap': {
        const point = taps[tapCount];
        if (!point) throw new Error(`line ${command.line}: the desktop traced no tap for it`);
        const from = console_.mark();
        if (tapCount % 2 === 0) await page.mouse.click(point.x, point.y);
        else await page.touchscreen.tap(point.x, point.y);
        tapCount += 1;
        const arrived = await console_.waitFor(/^\d+ tap /, from);
        const [, tick, x, y] = arrived.text.match(/^(\d+) tap x=(\S+) y=(\S+)/);
        played.push({ tick: Number(tick), line: `tap ${x} ${y}` });
        break;
      }
      case 'key': {
        const from = console_.mark();
        await page.keyboard.press(keyNames[command.args[0]]);
        const arrived = await console_.waitFor(/^\d+ key /, from);
        played.push({ tick: Number(arrived.text.split(' ')[0]), line: `key ${command.args[0]}` });
        break;
      }
      case 'type':
        await console_.waitFor(/ prompt action=open /, promptFrom);
        await page.keyboard.type(command.text);
        await page.keyboard.press('Enter');
        await console_.waitFor(/ prompt action=(accepted|cancelled) /, promptFrom);
        promptFrom = console_.mark();
        played.push({ tick: null, line: `type ${command.text}` });
        break;
      case 'shot': {
        const inPrompt = console_.since(promptFrom).some((line) => / prompt action=open /.test(line));
        // The game is held between two frames for the shot, so that its tick is known.
        if (!inPrompt) {
          await page.evaluate(() => { Module.holdFrames = true; });
          await waitUntil(page, () => Module.held === true, 30, 'the game to hold still');
          await sleep(50);
        }
        const tick = await page.evaluate(() => Module.ticks);
        // Taken until two captures in a row agree: the headless compositor now and then hands
        // over a blank picture for the first captures after a busy frame (for longer on a busy
        // machine), while the game is already still.
        const shot = { path: path.join(shotsDir, `${command.args[0]}.png`), clip: { x: 0, y: 0, width: 800, height: 600 } };
        let last = await page.screenshot(shot);
        for (let tries = 0; tries < 20; ++tries) {
          await sleep(200);
          const again = await page.screenshot(shot);
          if (again.equals(last)) break;
          last = again;
        }
        await page.evaluate(() => { Module.holdFrames = false; });
        // A modal prompt stops the ticks: its shot comes right after the tap that opened it.
        played.push({ tick: inPrompt ? null : tick, line: `shot ${command.args[0]}` });
        break;
      }
      case 'quit':
        break;
      default:
        throw new Error(`line ${command.line}: the browser test cannot play '${command.kind}'`);
    }
    if (command.kind === 'quit') break;
  }
  // Where the comparison ends: the tick the game is held at now.
  await page.evaluate(() => { Module.holdFrames = true; });
  await waitUntil(page, () => Module.held === true, 30, 'the game to hold still');
  played.end = await page.evaluate(() => Module.ticks);
  await page.evaluate(() => { Module.holdFrames = false; });
  return played;
}

// The trace lines up to a tick.
const upTo = (lines, tick) => lines.filter((line) => Number(line.split(' ')[0]) <= tick);

// The browser's session as a replay: each tap and key on the tick it arrived, each shot on the
// tick it was taken (one tick-taking command runs one tick; a wait runs as many as it says).
function replayOf(played, file) {
  const lines = ['# Written by the browser test from what the browser did.'];
  let tick = 0;
  for (const event of played) {
    if (event.tick !== null) {
      const taking = /^(tap|key) /.test(event.line);
      const target = taking ? event.tick - 1 : Math.max(event.tick, tick);
      if (target > tick) lines.push(`wait ${target - tick}`);
      tick = taking ? event.tick : Math.max(target, tick);
    }
    lines.push(event.line);
  }
  if (played.end > tick) lines.push(`wait ${played.end - tick}`);
  lines.push('quit');
  fs.writeFileSync(file, lines.join('\n') + '\n');
  return file;
}

// Compares two PNG files in a page of their own: the share of pixels off by more than the
// tolerance, and where the first one is.
async function compareImages(browser, first, second, clip) {
  const page = await browser.newPage();
  const result = await page.evaluate(async (a, b, tolerance, area) => {
    const pixels = async (data) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height, context };
    };
    const left = await pixels(a);
    const right = await pixels(b);
    const box = area || { x: 0, y: 0 };
    const width = left.width;
    const height = left.height;
    if (box.x + width > right.width || box.y + height > right.height) return { sizes: `${left.width}x${left.height} against ${right.width}x${right.height}` };
    const p = left.context.getImageData(0, 0, width, height).data;
    const q = right.context.getImageData(0, 0, right.width, right.height).data;
    const qWidth = right.width;
    const near = (i, x, y) => {
      for (let dy = -1; dy <= 1; ++dy) {
        for (let dx = -1; dx <= 1; ++dx) {
          const qx = box.x + x + dx;
          const qy = box.y + y + dy;
          if (qx < 0 || qy < 0 || qx >= qWidth || qy >= right.height) continue;
          const j = (qy * qWidth + qx) * 4;
          if (Math.abs(p[i] - q[j]) <= tolerance && Math.abs(p[i + 1] - q[j + 1]) <= tolerance &&
              Math.abs(p[i + 2] - q[j + 2]) <= tolerance) return true;
        }
      }
      return false;
    };
    let differing = 0;
    let first = null;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        if (!near((y * width + x) * 4, x, y)) {
          differing += 1;
          if (!first) first = { x, y };
        }
      }
    }
    return { share: differing / (width * height), first };
  }, fs.readFileSync(first).toString('base64'), fs.readFileSync(second).toString('base64'), channelTolerance, clip || null);
  await page.close();
  return result;
}

async function compareShots(browser, commands, desktopDir, browserDir) {
  for (const command of commands.filter((c) => c.kind === 'shot')) {
    const name = `${command.args[0]}.png`;
    const result = await compareImages(browser, path.join(desktopDir, name), path.join(browserDir, name));
    if (result.sizes) {
      check(false, `screen ${name}: ${result.sizes}`);
      continue;
    }
    const where = result.first ? ` (first at ${result.first.x},${result.first.y})` : '';
    check(result.share <= pixelTolerance, `screen ${name} as on the desktop: ${(result.share * 100).toFixed(3)} % of pixels differ${where}`);
  }
}

// The mixer's channel for a sound depends on which sounds are still playing in real time, which
// the offscreen mode, running ticks back to back, does not keep to.
// The same goes for the sounds a stop finds still playing.
const comparable = (lines) => lines.filter((line) => !/ sound action=stop /.test(line)).map((line) => line.replace(/ channel=\d+/, ''));

function compareTraces(what, desktop, browser) {
  const expected = comparable(desktop);
  const got = comparable(browser);
  const length = Math.max(expected.length, got.length);
  for (let i = 0; i < length; ++i) {
    if (expected[i] !== got[i]) {
      check(false, `${what}: trace line ${i + 1} is '${got[i]}', the desktop's '${expected[i]}'`);
      return;
    }
  }
  check(true, `${what}: the page printed the desktop's ${expected.length} trace lines`);
}

// The names IDBFS keeps in the page's IndexedDB for the per-user folder.
function keptFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/libsdl');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const keys = opening.result.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => resolve(keys.result.map(String));
      keys.onerror = () => reject(keys.error);
    };
  }));
}

async function waitUntil(page, predicate, seconds, what) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await page.evaluate(predicate)) return;
    await sleep(50);
  }
  throw new Error(`timed out waiting for ${what}`);
}

async function main() {
  const out = path.resolve(options.out);
  fs.rmSync(out, { recursive: true, force: true });
  const saveDir = path.join(out, 'desktop-save');
  const sameSaveDir = path.join(out, 'desktop-same-save');
  const first = parseReplay(path.join(here, 'first_visit.replay'));
  const second = parseReplay(path.join(here, 'return_visit.replay'));
  const desktopFirst = playOnDesktop(path.join(here, 'first_visit.replay'), saveDir, path.join(out, 'desktop-script'));
  const desktopSecond = playOnDesktop(path.join(here, 'return_visit.replay'), saveDir, path.join(out, 'desktop-script'));

  const pageFiles = ['index.html', 'index.js', 'index.wasm', 'index.data'].map((name) => path.join(options.page, name));
  const bytes = pageFiles.reduce((sum, file) => sum + fs.statSync(file).size, 0);
  const gzipped = pageFiles.reduce((sum, file) => sum + zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length, 0);

  const { server, served, port } = await serve(options.page);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'summer-web-profile-'));
  const args = ['--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--window-size=800,600'];
  // Chromium's sandbox cannot start as root; nobody else needs it off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 600, hasTouch: true });
    // Links are recorded instead of leaving the machine, which has no way out anyway.
    await page.evaluateOnNewDocument(() => {
      window.openedLinks = [];
      window.open = (address, target) => { window.openedLinks.push({ address, target }); return null; };
    });
    const console_ = new Console(page);
    const url = `http://127.0.0.1:${port}/index.html?trace&seed=${seed}`;

    const started = Date.now();
    await page.goto(url);
    const title = await console_.waitFor(/^0 scene name=title$/, 0, 120);
    const toTitle = title.at - started;
    const audioBefore = await page.evaluate(() => (window.Module && Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    const playedFirst = await playInBrowser(page, console_, first, desktopFirst, path.join(out, 'browser'));
    await sleep(500);
    const audioAfter = await page.evaluate(() => (window.Module && Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    check(audioAfter === 'running', `audio runs after the first tap (before: ${audioBefore}, after: ${audioAfter})`);
    const browserFirst = upTo(console_.since(0), playedFirst.end);
    const sameFirst = playOnDesktop(replayOf(playedFirst, path.join(out, 'first_visit_as_played.replay')), sameSaveDir, path.join(out, 'desktop'));
    compareTraces('first visit', sameFirst, browserFirst);
    const links = await page.evaluate(() => window.openedLinks);
    check(links.length === 1 && links[0].target === '_blank' && /^https:\/\//.test(links[0].address),
      `the credits' link opens in a new tab: ${JSON.stringify(links)}`);

    // Everything written is copied into the browser's storage before the page goes.
    await waitUntil(page, () => Module.filesKept === true, 30, 'the written files to be kept');
    const reloadMark = console_.mark();
    const reloaded = Date.now();
    await page.reload();
    const titleAgain = await console_.waitFor(/^0 scene name=title$/, reloadMark, 120);
    const toTitleAgain = titleAgain.at - reloaded;
    const kept = await keptFiles(page);
    const desktopKept = fs.readdirSync(saveDir).filter((name) => fs.statSync(path.join(saveDir, name)).isFile() && !name.startsWith('.'));
    const missing = desktopKept.filter((name) => !kept.some((key) => key.endsWith(`/vantrel/summerstory/${name}`)));
    check(desktopKept.length > 0 && missing.length === 0,
      `the reloaded page has what the desktop kept in its save folder (${desktopKept.join(', ')})` + (missing.length ? `; missing: ${missing.join(', ')}` : ''));
    const playedSecond = await playInBrowser(page, console_, second, desktopSecond, path.join(out, 'browser'));
    await sleep(500);
    const browserSecond = upTo(console_.since(reloadMark), playedSecond.end);
    const sameSecond = playOnDesktop(replayOf(playedSecond, path.join(out, 'return_visit_as_played.replay')), sameSaveDir, path.join(out, 'desktop'));
    compareTraces('return visit', sameSecond, browserSecond);

    // A wider page: the canvas follows it and the screen sits in the middle between bars.
    await page.setViewport({ width: 1000, height: 600, hasTouch: true });
    await sleep(700);
    const canvas = await page.evaluate(() => ({ width: Module.canvas.width, height: Module.canvas.height }));
    check(canvas.width === 1000 && canvas.height === 600, `the canvas follows the page to 1000 x 600 (${canvas.width} x ${canvas.height})`);
    await page.screenshot({ path: path.join(out, 'browser', 'wider.png') });
    const wider = await compareImages(browser, path.join(out, 'desktop', 'continued.png'), path.join(out, 'browser', 'wider.png'), { x: 100, y: 0 });
    check(wider.share !== undefined && wider.share <= pixelTolerance, `the wider page shows the same screen letterboxed: ${wider.share === undefined ? wider.sizes : (wider.share * 100).toFixed(3) + ' % differ'}`);

    await compareShots(browser, first, path.join(out, 'desktop'), path.join(out, 'browser'));
    await compareShots(browser, second, path.join(out, 'desktop'), path.join(out, 'browser'));
    check(console_.problems.length === 0, `no script errors on the page ${console_.problems.join('; ')}`);

    console.log(`page: ${(bytes / 1e6).toFixed(1)} MB (${(gzipped / 1e6).toFixed(1)} MB compressed), served ${(served.bytes / 1e6).toFixed(1)} MB`);
    console.log(`time to the title: ${toTitle} ms on the first visit, ${toTitleAgain} ms after the reload`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(failures.length ? `browser test: ${failures.length} failed` : 'browser test: all passed');
  console.log(`screenshots: ${out}/desktop and ${out}/browser`);
  process.exit(failures.length ? 1 : 0);
}

main().catch((error) => {
  console.error(`browser test: ${error.message}`);
  process.exit(1);
});
