#!/usr/bin/env python3
"""A window destroyed from outside ends the run as its close button does.

Starts a private X server (Xvfb, no network), runs `vornekal --window` on it,
destroys the window from another client, as a window manager may, and checks
that the program ends as closed (as by Ctrl-C), with no X error.

    check_window_destroyed.py VORNEKAL XVFB XWININFO
"""
import ctypes
import ctypes.util
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

LIMIT_S = 10.0  # generous: each step takes well under a second


def start_server(xvfb):
    read_end, write_end = os.pipe()
    server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-nolisten", "tcp",
                               "-screen", "0", "1280x1024x24"],
                              pass_fds=[write_end], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        piece = os.read(read_end, 16)
        if not piece:
            break
        number += piece
    os.close(read_end)
    return server, ":" + number.decode().strip()


def find_window(xwininfo, display):
    end = time.monotonic() + LIMIT_S
    while time.monotonic() < end:
        tree = subprocess.run([xwininfo, "-root", "-tree", "-display", display],
                              capture_output=True, text=True).stdout
        found = re.search(r"(0x[0-9a-f]+) \"Vornekal\"", tree)
        if found:
            return int(found.group(1), 16)
        time.sleep(0.1)
    return None


def destroy(display, window):
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError("cannot reach the X server")
    x11.XDestroyWindow(connection, window)
    x11.XSync(connection, 0)
    x11.XCloseDisplay(connection)


def main():
    program, xvfb, xwininfo = sys.argv[1:4]
    server, display = start_server(xvfb)
    run = None
    try:
        with tempfile.TemporaryDirectory() as folder:
            env = dict(os.environ, DISPLAY=display)
            env.pop("SDL_VIDEODRIVER", None)
            env.pop("WAYLAND_DISPLAY", None)
            run = subprocess.Popen([os.path.abspath(program), "--window"], cwd=folder, env=env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
            window = find_window(xwininfo, display)
            if window is None:
                print("FAIL: no window came up:", run.stderr.read1().decode(errors="replace"))
                return 1
            time.sleep(0.5)  # into the title picture's pause
            destroy(display, window)
            try:
                status = run.wait(LIMIT_S)
            except subprocess.TimeoutExpired:
                print("FAIL: still running after its window was destroyed")
                return 1
            errors = run.stderr.read().decode(errors="replace")
            if status != -signal.SIGINT or errors:
                print(f"FAIL: ended with status {status}, saying {errors!r}")
                return 1
            print("the destroyed window ended the run as a close does")
            return 0
    finally:
        if run is not None and run.poll() is None:
            run.kill()
            run.wait()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
