#!/usr/bin/env python3
"""The browser build's start: build-web/site served on 127.0.0.1 and loaded in headless Chromium
(as tests/web/test_web.py drives it) with a fresh profile each time, so that nothing is cached;
the time from the page's start to the window's first paint (the page's clock, performance.now(),
when the program says it painted), and the site's size as served with gzip -9.
    usage: web_first_paint.py [--site build-web/site] [--runs 5]"""
import argparse
import gzip
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import test_web  # noqa: E402


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', default=os.path.join(here, 'build-web', 'site'))
    parser.add_argument('--runs', type=int, default=5)
    args = parser.parse_args()

    files = sorted(os.listdir(args.site))
    raw = sum(os.path.getsize(os.path.join(args.site, f)) for f in files)
    packed = sum(len(gzip.compress(open(os.path.join(args.site, f), 'rb').read(), 9)) for f in files)
    print(f'site: {len(files)} files, {raw / 1e6:.2f} MB, {packed / 1e6:.2f} MB with gzip -9')

    times = []
    with tempfile.TemporaryDirectory(prefix='alkemo-web-bench-') as work:
        for run in range(args.runs):
            browser = test_web.Browser(args.site, os.path.join(work, str(run)))
            try:
                _, painted = browser.open()
                times.append(painted / 1000)
            finally:
                browser.close()
    print('first paint: ' + ', '.join(f'{t:.2f}' for t in times) + f' s; median {statistics.median(times):.2f} s')
    return 0


if __name__ == '__main__':
    sys.exit(main())
