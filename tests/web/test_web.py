#!/usr/bin/env python3
"""The browser build as a pupil meets it: build-web/site served on 127.0.0.1 and driven in
Debian's headless Chromium over the DevTools protocol (tests/web/cdp.py). The pictures are
compared with the desktop build's own (`alkemo -platform offscreen --snapshot`) of the same
start. Exits 77 (skipped) without a site or Chromium, unless CI=true, where that fails."""
import argparse
import base64
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

from PIL import Image, ImageChops, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

SKIP = 77
# The design's colours (Alkemo.ini's BGR values as RGB): a cell, the clicked cell.
CELL = (255, 255, 128)
CLICKED = (255, 128, 128)
WINDOW = (605, 365)  # the window at 100 %, menu bar included, as the desktop's snapshot
# A page where the window fits at 100 % only (125 % is 756 pixels wide), and one where 150 % is the
# largest size that fits (175 % is 1059 pixels wide).
PAGE = (700, 420)
LARGE_PAGE = (1024, 768)
PHONE = (360, 740)  # a phone held upright, in CSS pixels: narrower than the window at 100 %


OPTIONS_MENU = (450, 9)  # "Nastavení" on the menu bar at 100 %
TEST_MENU = (398, 9)  # "Test"
ABOUT_MENU = (520, 9)  # "O autorovi"
CALCULATOR_MENU = (300, 9)  # "Mr"
QUESTION_COUNT = (245, 44)  # the position test's box of the number of questions
ABOUT_BACK = (255, 255, 192)  # the about window's background
# Two records of a position test in Alkemo.log as the desktop writes them: Windows-1250, CR LF.
LOG = ('12.12.26 10:02:03    Skóre: 9,92    čas: 123 sec.  86,6 % správně    (Počet: 30 , Dobře:26, Špatně:4)\r\n'
       '13.12.26 8:15:40     Skóre: 10      čas: 95 sec.   100 % správně     (Počet: 30 , Dobře:30, Špatně:0)\r\n'
       ).encode('cp1250')


def record_line(stamp, score, seconds, percent, count, right, wrong):
    """A position test's record in the log as the desktop writes it: its fields one after another,
    blanks up to the column stops 22, 37, 51 and 70; a number with a blank before and after it,
    the decimal comma, no trailing zeros."""
    def number(value):
        return ' ' + f'{value:.1f}'.rstrip('0').rstrip('.').replace('.', ',') + ' '

    text = stamp
    for column, field in ((22, 'Skóre: ' + score), (37, 'čas:' + number(seconds) + 'sec.'),
                          (51, number(percent) + '% správně'),
                          (70, f'(Počet:{number(count)}, Dobře:{right}, Špatně:{wrong})')):
        text += ' ' * (column - 1 - len(text)) + field
    return text + '\r\n'


def cell_centre(column, period):
    """Where a cell of the table stands at 100 %: a column every 32 pixels, a period every 34."""
    return 37 + 32 * (column - 1), 55 + 34 * (period - 1)


def cell_fill_point(column, period):
    """A point of the cell's fill below its symbol."""
    return 28 + 32 * (column - 1), 64 + 34 * (period - 1)


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


class Browser:
    def __init__(self, site, work, extra_flags=(), host=None):
        self.work = work
        os.makedirs(work, exist_ok=True)
        self.server = self.chromium = None
        try:
            self._start(site, extra_flags, host)
        except BaseException:
            self.close()
            raise

    def _start(self, site, extra_flags, host):
        work = self.work
        self.url = self.serve(site)
        if host:  # a name of the test's own for 127.0.0.1 (--host-resolver-rules)
            self.url = self.url.replace('127.0.0.1', host)
        self.profile = tempfile.mkdtemp(dir=work, prefix='chromium-')
        # Software WebGL (SwiftShader), which Qt draws the window with; nothing fetched from
        # elsewhere; a Czech browser, as the class's.
        self.chromium = subprocess.Popen(
            ['chromium', '--headless=new', '--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
             '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
             '--no-default-browser-check', '--lang=cs-CZ', '--accept-lang=cs-CZ,cs', '--window-size=1024,768', '--hide-scrollbars',
             f'--user-data-dir={self.profile}', '--remote-debugging-port=0', *extra_flags, 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, 'chromium.log'), 'w'))
        port_file = os.path.join(self.profile, 'DevToolsActivePort')
        end = time.monotonic() + 30
        while not (os.path.exists(port_file) and open(port_file).read().strip()):
            check(time.monotonic() < end and self.chromium.poll() is None, 'Chromium did not start')
            time.sleep(0.1)
        self.page = cdp.Page(int(open(port_file).read().split()[0]))
        for domain in ('Runtime', 'Page', 'Log'):
            self.page.send(f'{domain}.enable')
        self.page.send('Browser.grantPermissions', permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])
        self.resize(*PAGE)

    def serve(self, site, port=0):
        """Serves the site on 127.0.0.1 (a free port unless told); its address."""
        self.server = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), '..', '..',
                                                                     'scripts', 'web-serve.py'),
                                        '--port', str(port), '--quiet', site], stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True)
        return self.server.stdout.readline().strip()

    def resize(self, width, height, phone=False):
        """The page's size in CSS pixels, as a browser window's inside, or as a phone's screen."""
        self.page.send('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=1,
                       mobile=phone, screenWidth=width, screenHeight=height)

    def close(self):
        for process in (self.chromium, self.server):
            if process:
                process.terminate()
                process.wait()

    def open(self, query='', reload=False, from_cache=False):
        """Loads the page (or reloads it, past the browser's caches unless told) and waits for the
        window's first paint; how long it took."""
        began = time.monotonic()
        if reload:
            self.page.send('Page.reload', ignoreCache=not from_cache)
        else:
            self.page.send('Page.navigate', url=self.url + query)
        painted = self.page.wait_for('window.alkemoPainted', timeout=90)
        check(painted, 'the window was not painted within 90 s: '
              + str(self.page.evaluate("document.getElementById('text')?.textContent")))
        time.sleep(0.5)  # the compositor's next frame
        return time.monotonic() - began, painted

    def screenshot(self, name):
        data = base64.b64decode(self.page.send('Page.captureScreenshot', format='png')['data'])
        image = Image.open(io.BytesIO(data)).convert('RGB')
        image.save(os.path.join(self.work, name + '.png'))
        return image

    def click(self, x, y):
        for kind in ('mousePressed', 'mouseReleased'):
            self.page.send('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)
        time.sleep(0.2)

    def tap(self, x, y):
        self.page.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[{'x': x, 'y': y}])
        self.page.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])
        time.sleep(0.3)

    def key(self, code, key, text='', virtual_key=0, shift=False):
        """A key as the browser gets it from a keyboard: its physical code, what the layout types."""
        modifiers = 8 if shift else 0
        self.page.send('Input.dispatchKeyEvent', type='keyDown' if text else 'rawKeyDown', code=code, key=key,
                       text=text, unmodifiedText=text, windowsVirtualKeyCode=virtual_key, modifiers=modifiers)
        self.page.send('Input.dispatchKeyEvent', type='keyUp', code=code, key=key, windowsVirtualKeyCode=virtual_key,
                       modifiers=modifiers)
        time.sleep(0.15)

    def wait_for_dialog(self, caption):
        """Waits until the dialog of that caption is the one open over the window ('' for none)."""
        if not self.page.wait_for(f'window.alkemoDialog === {json.dumps(caption)}', timeout=10):
            raise Failure(f'{caption!r} is not open: the page shows {self.page.evaluate("window.alkemoDialog")!r}')

    def download_log(self, folder):
        """The bytes of Alkemo.log as "Stáhnout log", the last item of "Nastavení", downloads it
        into a folder emptied first (an earlier run's file would answer for it)."""
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        self.page.send('Browser.setDownloadBehavior', behavior='allow', downloadPath=folder)
        self.click(*OPTIONS_MENU)
        self.key('ArrowUp', 'ArrowUp', virtual_key=0x26)
        self.key('Enter', 'Enter', '\r', 0x0D)
        path = os.path.join(folder, 'Alkemo.log')
        end = time.monotonic() + 10
        while not os.path.exists(path) and time.monotonic() < end:
            time.sleep(0.2)
        check(os.path.exists(path), f'no Alkemo.log downloaded: {os.listdir(folder)}')
        with open(path, 'rb') as f:
            return f.read()

    def clipboard(self):
        return self.page.evaluate('navigator.clipboard.readText()', await_promise=True)

    def stored_file(self, name):
        """Alkemo.ini or Alkemo.log as the browser keeps it."""
        text = self.page.evaluate(f"localStorage.getItem('alkemo:/{name}')")
        return None if text is None else base64.b64decode(text)

    def problems(self):
        """What the console says went wrong."""
        found = []
        for event in self.page.events:
            params = event.get('params', {})
            if event['method'] == 'Runtime.exceptionThrown':
                found.append(str(params['exceptionDetails'].get('exception', {}).get('description')))
            elif event['method'] == 'Runtime.consoleAPICalled' and params['type'] in ('error', 'assert'):
                found.append(' '.join(str(a.get('value', a.get('description'))) for a in params['args']))
            elif event['method'] == 'Log.entryAdded' and params['entry']['level'] == 'error':
                found.append(params['entry']['text'])
        return found


def desktop_snapshot(alkemo, work, name, settings=b'', clicks=()):
    """The desktop build's picture of the same start, in a folder with that Alkemo.ini."""
    folder = os.path.join(work, 'desktop-' + name)
    os.makedirs(folder, exist_ok=True)
    if settings:
        with open(os.path.join(folder, 'Alkemo.ini'), 'wb') as f:
            f.write(settings)
    path = os.path.join(work, 'desktop-' + name + '.png')
    arguments = [alkemo, '-platform', 'offscreen']
    for name in clicks:
        arguments += ['--click', name]
    subprocess.run(arguments + ['--snapshot', path], cwd=folder, check=True, capture_output=True,
                   env={**os.environ, 'LC_ALL': 'cs_CZ.UTF-8', 'LANG': 'cs_CZ.UTF-8'})
    return Image.open(path).convert('RGB')


def compare_with_desktop(web, desktop, what):
    """The window's picture in the page against the desktop's: every fill the desktop shows evenly
    (a 5 x 5 patch of one colour) is the same colour in the page, so the cells stand where they
    stand on the desktop with their fills; text may land a pixel elsewhere, so elsewhere the
    colours averaged over 11 x 11 pixels are at most 42 of 255 apart."""
    web = web.crop((0, 0) + desktop.size)
    even = ImageChops.difference(desktop.filter(ImageFilter.MaxFilter(5)), desktop.filter(ImageFilter.MinFilter(5)))
    width, height = desktop.size
    wrong = []
    for y in range(20, height, 3):  # below the menu bar
        for x in range(0, width, 3):
            if even.getpixel((x, y)) == (0, 0, 0) and web.getpixel((x, y)) != desktop.getpixel((x, y)):
                wrong.append((x, y, web.getpixel((x, y)), desktop.getpixel((x, y))))
    check(not wrong, f'{what}: {len(wrong)} points of even fill differ from the desktop, first {wrong[:5]}')
    averaged = ImageChops.difference(web.filter(ImageFilter.BoxBlur(5)), desktop.filter(ImageFilter.BoxBlur(5)))
    largest = max(high for low, high in averaged.crop((0, 20, width, height)).getextrema())
    check(largest <= 42, f'{what}: averaged colours {largest} of 255 apart from the desktop')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--alkemo', required=True, help="the desktop build's program, for its pictures")
    parser.add_argument('--work', default=None)
    args = parser.parse_args()
    args.alkemo = os.path.abspath(args.alkemo)
    ci = os.environ.get('CI') == 'true'

    why_not = None
    if not os.path.isfile(os.path.join(args.site, 'index.html')):
        reason = os.path.join(args.site, '..', 'not-built.txt')
        why_not = open(reason).read().strip() if os.path.exists(reason) else f'no site in {args.site}'
    elif not shutil.which('chromium'):
        why_not = 'no chromium (Debian package chromium)'
    if why_not:
        print(('FAIL: ' if ci else 'SKIP: ') + why_not)
        return 1 if ci else SKIP

    work = args.work or tempfile.mkdtemp(prefix='alkemo-web-')
    os.makedirs(work, exist_ok=True)
    passed, failed = 0, 0
    browser = Browser(args.site, work)
    plain = None
    try:
        steps = []

        def step(function):
            steps.append(function)
            return function

        @step
        def paints_the_designed_table():
            seconds, painted = browser.open()
            print(f'  first paint {painted:.0f} ms after the page began to load ({seconds:.1f} s in all)')
            compare_with_desktop(browser.screenshot('start'), desktop_snapshot(args.alkemo, work, 'start'),
                                 'the start')

        @step
        def typing_fe_selects_iron():
            browser.key('KeyF', 'F', 'F', 0x46, shift=True)
            browser.key('KeyE', 'e', 'e', 0x45)
            shot = browser.screenshot('fe')
            check(shot.getpixel(cell_fill_point(8, 4)) == CLICKED, f'iron is not selected: {shot.getpixel(cell_fill_point(8, 4))}')

        @step
        def a_touch_tap_selects_a_cell():
            browser.tap(*cell_centre(1, 3))
            shot = browser.screenshot('tap')
            check(shot.getpixel(cell_fill_point(1, 3)) == CLICKED, 'sodium is not selected by a tap')
            check(shot.getpixel(cell_fill_point(8, 4)) == CELL, 'iron stays selected after the tap')

        @step
        def the_names_view_copies_the_czech_name():
            browser.click(*cell_centre(1, 3))
            browser.click(172, 58)  # the Czech name's box
            check(browser.clipboard() == 'Sodík', f'the clipboard holds {browser.clipboard()!r}')

        @step
        def the_calculator_takes_the_czech_number_row():
            browser.click(300, 9)  # "Mr"
            browser.click(*cell_centre(1, 1))
            browser.key('Digit2', 'ě', 'ě', 0x32)  # the key that types "ě" on a Czech keyboard
            browser.click(*cell_centre(16, 2))
            check(browser.clipboard() == '18,015280', f'H, "ě" and O gave {browser.clipboard()!r}')

        @step
        def the_mode_and_settings_survive_a_reload():
            browser.page.evaluate("document.dispatchEvent(new Event('visibilitychange'))")
            time.sleep(1.5)  # the settings are saved each second too
            browser.open(reload=True)
            stored = browser.stored_file('Alkemo.ini')
            check(stored is not None and b'Stav: Mr\r\n' in stored, f'Alkemo.ini in the browser: {stored!r}')
            # The desktop started with the file the browser keeps shows the same window.
            compare_with_desktop(browser.screenshot('reloaded'),
                                 desktop_snapshot(args.alkemo, work, 'reloaded', stored), 'after the reload')

        @step
        def a_class_link_applies():
            browser.open('?Stav=Mr&Skupiny=IUPAC&Prvky=118')
            check(browser.page.evaluate('location.search') == '', 'the class link stays in the address')
            settings = b'Stav: Mr\r\nSkupiny: IUPAC\r\nPrvky: 118\r\n'
            compare_with_desktop(browser.screenshot('class-link'),
                                 desktop_snapshot(args.alkemo, work, 'class-link', settings), 'the class link')
            time.sleep(1.5)
            stored = browser.stored_file('Alkemo.ini')
            check(b'Prvky: 118\r\n' in stored and b'Skupiny: IUPAC\r\n' in stored, f'Alkemo.ini: {stored!r}')

        @step
        def a_page_resize_changes_the_window_size():
            browser.resize(*LARGE_PAGE)
            time.sleep(1.5)
            shot = browser.screenshot('large-page')
            # At 150 % a cell's fill point lies half as far again from the window's corner; the
            # window ends 908 pixels from the page's left edge.
            x, y = cell_fill_point(1, 1)
            check(shot.getpixel((int(x * 1.5), int(y * 1.5))) == CELL, 'the window is not at 150 %')
            check(shot.getpixel((900, 200)) != shot.getpixel((1000, 200)), 'the window is not 908 pixels wide')
            browser.resize(*PAGE)
            time.sleep(1.5)
            settings = b'Stav: Mr\r\nSkupiny: IUPAC\r\nPrvky: 118\r\n'
            compare_with_desktop(browser.screenshot('small-page'),
                                 desktop_snapshot(args.alkemo, work, 'class-link', settings), 'back in a small page')

        @step
        def a_phone_held_upright_shows_the_window_as_wide_as_itself():
            browser.resize(*PHONE, phone=True)
            try:
                time.sleep(2)
                shot = browser.screenshot('phone')
                # The window at 100 %, 605 pixels wide, shown 360 pixels wide: the corner cells'
                # fills where that scale puts them, and the menu bar up to the screen's right edge.
                scale = PHONE[0] / WINDOW[0]
                for column, period in ((1, 1), (18, 1), (1, 7), (18, 6)):
                    x, y = cell_fill_point(column, period)
                    colour = shot.getpixel((round(x * scale), round(y * scale)))
                    check(max(abs(a - b) for a, b in zip(colour, CELL)) <= 8,
                          f'cell {column}/{period} not at {scale:.3f} of its size: {colour}')
                check(shot.getpixel((PHONE[0] - 2, 4)) == (239, 239, 239), 'the menu bar ends before the right edge')
            finally:
                browser.resize(*PAGE)
                time.sleep(1.5)

        @step
        def dialogs_open_in_the_page_and_close_again():
            # Qt's Czech colour and font choosers from "Nastavení" (Barvy → Políčko pozadí, Písmo),
            # and the about window; each closes with Escape and leaves the page running.
            browser.wait_for_dialog('')
            for keys, caption in ((('ArrowDown', 'ArrowDown', 'ArrowRight'), 'Vybrat barvu'),
                                  (('ArrowDown',), 'Vybrat písmo'), ((), ' About Aplication')):
                browser.click(*(OPTIONS_MENU if keys else ABOUT_MENU))
                for key in keys:
                    browser.key(key, key, virtual_key={'ArrowDown': 0x28, 'ArrowRight': 0x27}[key])
                if keys:
                    browser.key('Enter', 'Enter', '\r', 0x0D)
                browser.wait_for_dialog(caption)
                browser.screenshot('dialog-' + caption.strip().replace(' ', '-'))
                browser.key('Escape', 'Escape', virtual_key=0x1B)
                browser.wait_for_dialog('')
            time.sleep(0.5)
            settings = b'Stav: Mr\r\nSkupiny: IUPAC\r\nPrvky: 118\r\n'
            compare_with_desktop(browser.screenshot('dialogs-closed'),
                                 desktop_snapshot(args.alkemo, work, 'class-link', settings), 'after the dialogs')
            browser.click(*cell_centre(1, 1))  # the page still answers: hydrogen into the calculator
            check(browser.clipboard() == '1,007940', f'H gave {browser.clipboard()!r}')

        @step
        def the_about_window_links_open_in_a_new_tab():
            # What the program asks of the browser, taken before it leaves the page.
            browser.page.evaluate('window.opened = []; window.open = (url, target) => { '
                                  'window.opened.push([url, target]); return null; }; 0')
            browser.click(*ABOUT_MENU)
            browser.wait_for_dialog(' About Aplication')
            shot = browser.screenshot('about')
            mask = Image.new('1', shot.size)
            mask.putdata([pixel == ABOUT_BACK for pixel in shot.getdata()])
            box = mask.getbbox()
            check(box is not None, 'no about window in the page')
            left, top, right, bottom = box
            # The links in twips at 100 %: the web page's at 440, 1870, the e-mail's at 265, 2070;
            # below the frame the line of the source, centred, its address the right half.
            browser.click(left + 29 + 60, top + 125 + 6)
            browser.click(left + 18 + 60, top + 138 + 6)
            browser.click((left + right) // 2 + 40, bottom - 14)
            opened = browser.page.evaluate('window.opened')
            check(len(opened) == 3, f'the links opened {opened}')
            check(opened[0] == ['https://alkemo.example.org/', '_blank'], f'the web page: {opened[0]}')
            mail = urllib.parse.unquote(opened[1][0])
            check(mail.startswith('mailto:autori@alkemo.example.org?subject=Alkemo vz. ')
                  and mail.endswith('&body=https://alkemo.example.org/') and opened[1][1] == '_blank',
                  f'the e-mail: {opened[1]}')
            check(opened[2] == ['https://alkemo.example.org/zdroj/', '_blank'], f'the source: {opened[2]}')
            browser.key('Escape', 'Escape', virtual_key=0x1B)
            browser.wait_for_dialog('')

        @step
        def the_log_downloads_as_kept():
            browser.page.evaluate(f"localStorage.setItem('alkemo:/Alkemo.log', '{base64.b64encode(LOG).decode()}')")
            browser.open(reload=True)
            downloaded = browser.download_log(os.path.join(work, 'downloads'))
            check(downloaded == LOG, f'the downloaded log: {downloaded!r}')

        @step
        def a_position_test_run_is_logged_and_downloaded():
            # Logging on ("Nastavení" → "Log testu"), the position test started from "Test".
            browser.click(*OPTIONS_MENU)
            for _ in range(3):
                browser.key('ArrowDown', 'ArrowDown', virtual_key=0x28)
            browser.key('Enter', 'Enter', '\r', 0x0D)
            browser.click(*TEST_MENU)
            browser.key('ArrowDown', 'ArrowDown', virtual_key=0x28)
            browser.key('Enter', 'Enter', '\r', 0x0D)
            time.sleep(0.5)
            try:
                # A count that is no number is said in a message box; then a run of three questions.
                browser.click(*QUESTION_COUNT)
                browser.key('End', 'End', virtual_key=0x23)
                for _ in range(3):
                    browser.key('Backspace', 'Backspace', virtual_key=0x08)
                browser.key('KeyX', 'x', 'x', 0x58)
                browser.click(*cell_centre(1, 4))
                browser.wait_for_dialog('Upozornění')
                browser.key('Enter', 'Enter', '\r', 0x0D)
                browser.wait_for_dialog('')
                # The box closed, the keys go on into the count, where the program put the focus.
                browser.key('End', 'End', virtual_key=0x23)
                for _ in range(3):
                    browser.key('Backspace', 'Backspace', virtual_key=0x08)
                browser.key('Digit3', '3', '3', 0x33)
                # Each answer a cell still hidden (neither revealed nor left out), so that no answer
                # is refused.
                answered = 0
                for column, period in ((1, 4), (2, 4), (3, 4), (4, 4), (1, 5), (2, 5), (3, 5)):
                    if answered == 3:
                        break
                    if browser.screenshot('run').getpixel(cell_fill_point(column, period)) == CELL:
                        browser.click(*cell_centre(column, period))
                        answered += 1
                check(answered == 3, 'fewer than three hidden cells to answer with')
                browser.wait_for_dialog('Výsledek')
                browser.screenshot('result')
                browser.key('Enter', 'Enter', '\r', 0x0D)
                browser.wait_for_dialog('')
                time.sleep(0.5)
                stored = browser.stored_file('Alkemo.log')
                check(stored is not None and stored.startswith(LOG), f'Alkemo.log in the browser: {stored!r}')
                record = stored[len(LOG):].decode('cp1250')
                found = re.fullmatch(r'(\d{1,2}\.\d{1,2}\.\d{2} \d{1,2}:\d{2}:\d{2}) +Skóre: \S+ +čas: (\d+) sec\. .*'
                                     r'Dobře:(\d), Špatně:(\d)\)\r\n', record)
                check(found, f'the record: {record!r}')
                stamp, seconds, right, wrong = found[1], int(found[2]), int(found[3]), int(found[4])
                check(right + wrong == 3 and seconds < 60, f'the record: {record!r}')
                # The score and the share right worked out by hand from the run's own numbers.
                score = f'{(seconds + 5 * wrong ** 1.5) / 3 ** 1.5 * 10:.2f}'.replace('.', ',')
                percent = int(right / 3 * 1000) / 10
                expected = record_line(stamp, score, seconds, percent, 3, right, wrong)
                check(record == expected, f'the record {record!r}, as the desktop writes it {expected!r}')
                # "Stáhnout log" hands over the same bytes.
                downloaded = browser.download_log(os.path.join(work, 'downloads-run'))
                check(downloaded == LOG + expected.encode('cp1250'), f'the downloaded log: {downloaded!r}')
            finally:
                browser.click(*CALCULATOR_MENU)  # back to the calculator, where the steps after begin

        @step
        def works_offline_once_loaded():
            # The service worker has kept the whole site once it is active.
            check(browser.page.evaluate('navigator.serviceWorker.ready.then(r => !!r.active)', await_promise=True),
                  'no service worker')
            browser.server.terminate()
            browser.server.wait()
            browser.open(reload=True, from_cache=True)
            stored = browser.stored_file('Alkemo.ini')
            compare_with_desktop(browser.screenshot('offline'), desktop_snapshot(args.alkemo, work, 'offline', stored),
                                 'offline')

        @step
        def a_new_release_is_taken():
            # What a new build changes: a file of the site and so the release in the service worker.
            release = os.path.join(work, 'new-release')
            shutil.rmtree(release, ignore_errors=True)
            shutil.copytree(args.site, release)
            for name, old, new in (('index.html', '<title>Alkemo</title>', '<title>Alkemo 2</title>'),
                                   ('service-worker.js', "var RELEASE = '", "var RELEASE = '2")):
                with open(os.path.join(release, name), encoding='utf-8') as f:
                    text = f.read()
                check(old in text, f'{name} has no {old}')
                with open(os.path.join(release, name), 'w', encoding='utf-8') as f:
                    f.write(text.replace(old, new))
            browser.serve(release, browser.url.rstrip('/').rsplit(':', 1)[1])
            # The visit finds the new service worker, which takes over and leaves its cache alone.
            browser.open(reload=True, from_cache=True)
            end = time.monotonic() + 60
            while time.monotonic() < end:
                caches = browser.page.evaluate('caches.keys()', await_promise=True)
                if len(caches) == 1 and caches[0].startswith('alkemo-2'):
                    break
                time.sleep(0.5)
            check(len(caches) == 1 and caches[0].startswith('alkemo-2'), f'the caches: {caches}')
            browser.open(reload=True, from_cache=True)
            check(browser.page.evaluate('document.title') == 'Alkemo 2', 'the old release is served')

        @step
        def the_console_shows_no_error():
            problems = browser.problems()
            check(not problems, f'the console: {problems}')

        # A school's server over plain http, which is no secure context (a loopback address
        # would be one): a name of the test's own mapped to 127.0.0.1.
        @step
        def over_plain_http_the_page_works_and_copies():
            nonlocal plain
            plain = Browser(args.site, os.path.join(work, 'plain'), host='alkemo.test',
                            extra_flags=['--host-resolver-rules=MAP alkemo.test 127.0.0.1'])
            # What a copy event puts on the clipboard, seen as the page sets it.
            plain.page.send('Page.addScriptToEvaluateOnNewDocument', source=(
                'const setData = DataTransfer.prototype.setData;'
                'DataTransfer.prototype.setData = function (type, data) {'
                ' if (type === "text/plain") window.copied = data; return setData.call(this, type, data); };'))
            plain.open()
            check(plain.page.evaluate('window.isSecureContext') is False, 'http://alkemo.test is a secure context')
            check(plain.page.evaluate('navigator.clipboard === undefined'), 'the clipboard API is offered')
            check(plain.page.evaluate('navigator.serviceWorker === undefined'), 'a service worker is offered')
            compare_with_desktop(plain.screenshot('plain-start'), desktop_snapshot(args.alkemo, work, 'start'),
                                 'over plain http')
            # Without the clipboard API the copy goes through the copy event of execCommand.
            plain.click(*cell_centre(1, 3))
            plain.click(172, 58)
            check(plain.page.evaluate('window.copied') == 'Sodík', f"copied {plain.page.evaluate('window.copied')!r}")
            time.sleep(1.5)
            check(plain.stored_file('Alkemo.ini') is not None, 'no Alkemo.ini in the browser')
            problems = plain.problems()
            check(not problems, f'the console: {problems}')

        for function in steps:
            try:
                function()
                passed += 1
                print(f'PASS: {function.__name__}', flush=True)
            except (Failure, RuntimeError, ConnectionError, OSError) as failure:
                failed += 1
                print(f'FAIL: {function.__name__}: {failure}', flush=True)
    finally:
        browser.close()
        if plain:
            plain.close()
    print(f'{passed} passed, {failed} failed (pictures in {work})')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
