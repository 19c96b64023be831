#!/usr/bin/python3
"""The web page as a player meets it, in headless Chromium at a phone's size
with touch: the page starts, a touch starts the game, taps (each after a
pause, as a phone's are) make moves, the save is in the browser's IndexedDB
and decodes with the desktop's pelorix-save, a reload resumes the same game,
Japanese starts, a second tab is told the game is open elsewhere, and no page
error shows. Then the figures: the page's size, the time to the title and the
idle cost (printed, never asserted).

Before the page, the bot: the headless driver built for the web and run
under node must write the very bytes the native one writes for a seed.

usage: page_test.py SITE_URL PELORIX_SAVE NATIVE_PELORIX NODE_HEADLESS_JS [--figures]
"""
import base64
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service

URL = sys.argv[1].rstrip('/') + '/'
SAVE_TOOL = sys.argv[2]
NATIVE_PELORIX = sys.argv[3]
NODE_HEADLESS = sys.argv[4]
FIGURES = '--figures' in sys.argv

WIDTH, HEIGHT = 390, 844
CANVAS_W, CANVAS_H = 640, 1136
SCALE = min(WIDTH / CANVAS_W, HEIGHT / CANVAS_H)
SAVE_PATH = '/libsdl/pelorix/pelorix/SaveData.json'
SETTINGS_PATH = '/libsdl/config/pelorix/settings.json'
PAUSE = 1.2  # before every tap: long enough for the page's loop to fall asleep


def page_point(x, y):
    """A canvas point (0 0 the centre, y upwards) on the page."""
    return WIDTH / 2 + x * SCALE, HEIGHT / 2 - y * SCALE


def cell_point(column, row):
    """The centre of a board cell (column 0 left, row 0 top) on the page."""
    return 73 + column * 80 * SCALE, 391 + row * 80 * SCALE


class Page:
    def __init__(self, profile, query=''):
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for arg in ['--headless=new', '--no-sandbox', '--window-size=%d,%d' % (WIDTH, HEIGHT),
                    '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--user-data-dir=' + profile]:
            options.add_argument(arg)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.log = []
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                    {'width': WIDTH, 'height': HEIGHT, 'deviceScaleFactor': 1, 'mobile': True})
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        self.open(query)

    def open(self, query=''):
        self.started = time.time()
        self.driver.get(URL + query)

    def state(self):
        return self.driver.execute_script('return document.documentElement.dataset.pelorix || ""')

    def wait_playing(self, seconds=20):
        end = time.time() + seconds
        while time.time() < end:
            if self.state() == 'playing':
                return True
            time.sleep(0.05)
        return False

    def message(self):
        return self.driver.execute_script('return document.getElementById("message").textContent')

    def tap(self, x, y):
        time.sleep(PAUSE)
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
        time.sleep(0.06)
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

    def key(self, key, code, key_code):
        for kind in ['keyDown', 'keyUp']:
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
                'type': kind, 'key': key, 'code': code, 'windowsVirtualKeyCode': key_code, 'nativeVirtualKeyCode': key_code})

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def saved(self, path=None):
        """A file's bytes as the browser keeps them (the save's by default), or None."""
        script = '''
            const done = arguments[arguments.length - 1];
            const open = indexedDB.open('/libsdl');
            open.onerror = () => done(null);
            open.onsuccess = () => {
              const db = open.result;
              if (!db.objectStoreNames.contains('FILE_DATA')) { done(null); return; }
              const get = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get(arguments[0]);
              get.onerror = () => done(null);
              get.onsuccess = () => {
                if (!get.result) { done(null); return; }
                const bytes = new Uint8Array(get.result.contents);
                let text = '';
                for (let i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
                done(btoa(text));
              };
            };'''
        found = self.driver.execute_async_script(script, path or SAVE_PATH)
        return base64.b64decode(found) if found else None

    def errors(self):
        self.log += self.driver.get_log('browser')
        return [e['message'] for e in self.log
                if e['level'] == 'SEVERE' or 'Aborted' in e['message'] or 'pelorix:' in e['message']]

    def close(self):
        self.driver.quit()


def decode(save_bytes):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'SaveData.json')
        with open(path, 'wb') as f:
            f.write(save_bytes)
        done = subprocess.run([SAVE_TOOL, 'decode', path], capture_output=True, text=True)
        if done.returncode != 0:
            raise AssertionError('pelorix-save decode: ' + done.stderr.strip())
        return json.loads(done.stdout)


def wait_for(what, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        value = what()
        if value:
            return value
        time.sleep(0.1)
    return what()


def settled_save(page, seconds=15):
    """The save once the game has stopped writing it (the same bytes a second apart)."""
    last = page.saved()
    end = time.time() + seconds
    while time.time() < end:
        time.sleep(1)
        now = page.saved()
        if now is not None and now == last:
            return now
        last = now
    return last


results = []


def check(name, condition, detail=''):
    results.append((name, bool(condition)))
    print('web: %s - %s%s' % ('ok' if condition else 'FAILED', name, '' if condition else ': ' + str(detail)),
          flush=True)
    return bool(condition)


# A tips window's OK or NEXT; without one, a heart under the board, which
# does nothing.
TIP_BUTTON = (WIDTH / 2, 620)
SHARE_BUTTON = (268, 728)  # the footer's share button

# A download's name and its first bytes, caught instead of saved.
CATCH_DOWNLOADS = '''
    window.pelorixDownloads = [];
    HTMLAnchorElement.prototype.click = function () {
      const link = this;
      fetch(link.href).then(r => r.arrayBuffer()).then(b => window.pelorixDownloads.push(
          [link.download, Array.from(new Uint8Array(b.slice(0, 8)))]));
    };'''

# A share sheet that takes anything and tells what it got.
FAKE_SHARE_SHEET = '''
    navigator.canShare = data => true;
    navigator.share = data => {
      window.pelorixShared = [data.text, data.files.map(f => [f.name, f.type, f.size])];
      return Promise.resolve();
    };'''


def dismiss_tips(page, taps=2):
    for _ in range(taps):
        page.tap(*TIP_BUTTON)
    time.sleep(1)


def start_game(page):
    """From the title: a touch, then a new game's first tip closed. The touch
    is on the header: on a resumed game a tap on the title over the board
    also taps the board under it (as on the desktop)."""
    page.tap(*page_point(0, 537))
    time.sleep(6)
    dismiss_tips(page, 1)


def move(page, column, row):
    """A tap on a cell, then whatever tip its move brings closed."""
    page.tap(*cell_point(column, row))
    time.sleep(1.5)
    dismiss_tips(page)


def same_bot_game(root):
    bot = ['--headless', '--bot', 'greedy', '--moves', '300', '--seed', '7']
    saves = []
    for name, program in [('native', [NATIVE_PELORIX]), ('node', ['node', '--no-experimental-fetch', NODE_HEADLESS])]:
        folder = os.path.join(root, 'bot-' + name)
        done = subprocess.run(program + bot + ['--data-dir', folder], capture_output=True, text=True)
        if not check('the bot plays 300 moves under ' + name, done.returncode == 0, done.stderr.strip()):
            return
        with open(os.path.join(folder, 'SaveData.json'), 'rb') as f:
            saves.append(f.read())
    check('the bot under node writes the same save as the native bot, byte for byte', saves[0] == saves[1])


def play(profile):
    page = Page(profile, '?lang=en&seed=3')
    try:
        check('the page starts and draws the title', page.wait_playing(), page.message())
        title = os.path.join(profile, 'title-en.png')
        page.screenshot(title)
        check('nothing is saved before the game starts', page.saved() is None)

        start_game(page)
        check('the sound is let out by the first touch', page.driver.execute_script(
            'const c = Module.SDL2 && Module.SDL2.audioContext; return !c || c.state === "running"'))
        before = page.saved()
        check('a touch starts the game, which keeps its save in IndexedDB', before is not None)

        # Chromium on Linux has no share sheet: the text is copied and the
        # picture downloaded (here, caught before it is).
        page.driver.execute_script(CATCH_DOWNLOADS)
        page.tap(*SHARE_BUTTON)
        downloads = wait_for(lambda: page.driver.execute_script('return window.pelorixDownloads'))
        check('without a share sheet, a share downloads the picture of the screen as a PNG',
              len(downloads) == 1 and re.fullmatch(r'pelorix-\d{8}-\d{6}\.png', downloads[0][0])
              and downloads[0][1] == [137, 80, 78, 71, 13, 10, 26, 10], downloads)
        time.sleep(7)  # the notice closes

        for column, row in [(0, 4), (3, 2), (5, 0), (1, 1)]:
            move(page, column, row)
        after = settled_save(page)
        record = decode(after) if after else {}
        check('taps after pauses make moves, and the saved game decodes with pelorix-save',
              record.get('m_ClickTotalCount', 0) >= 3 and record.get('m_BlockInfo') != decode(before).get('m_BlockInfo'),
              record.get('m_ClickTotalCount'))
        board = record.get('m_BlockInfo')

        # The settings are kept the same way: F switches the fast pace on.
        time.sleep(PAUSE)
        page.key('f', 'KeyF', 70)
        settings = wait_for(lambda: page.saved(SETTINGS_PATH))
        check('the settings are kept in IndexedDB too: F turns the fast pace on',
              settings and json.loads(settings).get('fast') is True, settings)

        page.open('?lang=en&seed=99')
        check('a reload starts the page again', page.wait_playing())
        start_game(page)
        resumed = decode(settled_save(page))
        check('a reload resumes the same game: the same board and record',
              resumed.get('m_BlockInfo') == board and resumed.get('m_ClickTotalCount') == record.get('m_ClickTotalCount'),
              (resumed.get('m_ClickTotalCount'), record.get('m_ClickTotalCount')))

        check('no page error while playing', not page.errors(), page.errors())
        return title
    finally:
        page.close()


def second_tab(profile):
    """Two tabs of one browser on one save: the second says so and waits."""
    page = Page(profile, '?lang=en')
    try:
        page.wait_playing()
        page.driver.switch_to.new_window('tab')
        page.open('?lang=en')
        said = wait_for(lambda: 'already open' in page.message(), 10)
        check('a second tab says the game is open in another one', said, page.message())
    finally:
        page.close()


def japanese(profile, title_en):
    page = Page(profile, '?lang=ja')
    try:
        check('Japanese starts', page.wait_playing(), page.message())
        title_ja = os.path.join(profile, 'title-ja.png')
        time.sleep(1)
        page.screenshot(title_ja)
        with open(title_en, 'rb') as en, open(title_ja, 'rb') as ja:
            check('the Japanese title is not the English one', en.read() != ja.read())
        start_game(page)
        check('a Japanese game starts and saves', page.saved() is not None)

        # A browser with a share sheet gets the text and the picture.
        page.driver.execute_script(FAKE_SHARE_SHEET)
        page.tap(*SHARE_BUTTON)
        shared = wait_for(lambda: page.driver.execute_script('return window.pelorixShared'))
        check('with a share sheet, a share hands it the text and the picture',
              shared and shared[0] and len(shared[1]) == 1 and shared[1][0][1] == 'image/png'
              and shared[1][0][2] > 0, shared)
        check('no page error in Japanese', not page.errors(), page.errors())
    finally:
        page.close()


def busy_share(page, seconds=10):
    """The renderer's busy share of a core over a_seconds (CDP's task time)."""
    def metrics():
        found = page.driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
        return {m['name']: m['value'] for m in found}
    page.driver.execute_cdp_cmd('Performance.enable', {})
    first = metrics()
    time.sleep(seconds)
    last = metrics()
    return (last['TaskDuration'] - first['TaskDuration']) / (last['Timestamp'] - first['Timestamp'])


def figures(root):
    """Median of five loads from navigation to the title drawn (the page's
    own clock), and the busy share of a core while the game waits for a
    touch: on the title, and on the board with the music playing."""
    loads = []
    for i in range(5):
        page = Page(os.path.join(root, 'figure-%d' % i), '?lang=en')
        try:
            if page.wait_playing():
                loads.append(float(page.driver.execute_script(
                    'return document.documentElement.dataset.pelorixStartedAt')) / 1000)
            if i == 0:
                time.sleep(2)
                print('web: figure - waiting on the title: busy %.2f %% of a core' % (busy_share(page) * 100))
                start_game(page)
                time.sleep(2)
                print('web: figure - waiting on the board, the music playing: busy %.2f %% of a core' % (
                    busy_share(page) * 100))
        finally:
            page.close()
    if loads:
        print('web: figure - navigation to the title drawn: median %.2f s of %d (%s)' % (
            statistics.median(loads), len(loads), ', '.join('%.2f' % t for t in loads)))


def main():
    with tempfile.TemporaryDirectory() as root:
        try:
            same_bot_game(root)
            title = play(os.path.join(root, 'one'))
            second_tab(os.path.join(root, 'two'))
            japanese(os.path.join(root, 'three'), title)
            if FIGURES:
                figures(root)
        except (WebDriverException, AssertionError) as e:
            check('the browser run completes', False, e)
    passed = sum(1 for _, ok in results if ok)
    failed = len(results) - passed
    print('%d passed, %d failed' % (passed, failed))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
