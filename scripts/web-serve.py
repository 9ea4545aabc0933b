#!/usr/bin/env python3
"""Serves a folder over http on 127.0.0.1, as a plain static web server would, for trying the
browser build (scripts/alkemo.sh web serve) and for its tests. .wasm goes out as application/wasm,
which browsers ask of WebAssembly they compile while it downloads. --port 0 takes a free port;
the first line on stdout is the address served."""
import argparse
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript',
                      '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
                      '': 'text/plain'}

    def end_headers(self):
        # Every request asks again, so that a new build is what a reload shows.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('--bind', default='127.0.0.1')
    parser.add_argument('--quiet', action='store_true')
    parser.add_argument('folder')
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.folder)
    server = http.server.ThreadingHTTPServer((args.bind, args.port), handler)
    server.verbose = not args.quiet
    print(f'http://{args.bind}:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
