"""A stand-in speech server for the Orca check: it answers Speech Dispatcher's SSIP, as far
as a client such as Orca uses it, on a socket of the check's own, and keeps the text of every
message it is given to speak, in order, the moment it arrives. Nothing is synthesised.

Orca's own debug log is no place to read speech from: Orca writes it through a buffered
file, so the last things it said may not be in it until Orca ends.
"""

import html
import os
import re
import socket
import threading

END_OF_DATA = b"\r\n.\r\n"
# SSIP answers: a code, "-" before every line of data and " " before the last line.
ANSWERS = {
    "LIST OUTPUT_MODULES": ("250", ["dummy"], "OK MODULE LIST SENT"),
    "LIST SYNTHESIS_VOICES": ("249", ["stand-in\ten\tnone"], "OK VOICE LIST SENT"),
    "LIST VOICES": ("249", ["MALE1"], "OK VOICE LIST SENT"),
    "GET RATE": ("251", ["0"], "OK GET RETURNED"),
    "GET PITCH": ("251", ["0"], "OK GET RETURNED"),
    "GET VOLUME": ("251", ["100"], "OK GET RETURNED"),
    "GET LANGUAGE": ("251", ["en"], "OK GET RETURNED"),
    "GET OUTPUT_MODULE": ("251", ["dummy"], "OK GET RETURNED"),
    "HISTORY GET CLIENT_ID": ("240", ["1"], "OK CLIENT ID SENT"),
}
TAG = re.compile(r"<[^>]*>")


def answer(code, lines, last):
    return "".join("%s-%s\r\n" % (code, line) for line in lines) + "%s %s\r\n" % (code, last)


def plain_text(ssml):
    """The words of an SSML message as a listener hears them: no tags, entities read."""
    return html.unescape(TAG.sub("", ssml)).strip()


class SpeechServer:
    """Listens on PATH; heard() is everything spoken so far, oldest first."""

    def __init__(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._listener.bind(path)
        self._listener.listen(8)
        self._lock = threading.Lock()
        self._heard = []
        self._message_id = 0
        threading.Thread(target=self._accept, daemon=True).start()

    def heard(self):
        with self._lock:
            return list(self._heard)

    def _accept(self):
        while True:
            try:
                client, _ = self._listener.accept()
            except OSError:
                return
            threading.Thread(target=self._serve, args=(client,), daemon=True).start()

    def _queued(self, text):
        with self._lock:
            self._message_id += 1
            if text:
                self._heard.append(text)
            return answer("225", [str(self._message_id)], "OK MESSAGE QUEUED")

    def _serve(self, client):
        buffer = b""
        receiving = False
        with client:
            while True:
                if receiving:
                    # The client ends a message with a line of one dot, and doubles a dot
                    # that starts a line of the text.
                    end = buffer.find(END_OF_DATA)
                    if end >= 0:
                        data, buffer = buffer[:end], buffer[end + len(END_OF_DATA):]
                        receiving = False
                        text = data.decode("utf-8", "replace").replace("\r\n..", "\r\n.")
                        if text.startswith(".."):
                            text = text[1:]
                        client.sendall(self._queued(plain_text(text)).encode())
                        continue
                else:
                    line_end = buffer.find(b"\r\n")
                    if line_end >= 0:
                        line = buffer[:line_end].decode("utf-8", "replace")
                        buffer = buffer[line_end + 2:]
                        reply, receiving, done = self._command(line)
                        client.sendall(reply.encode())
                        if done:
                            return
                        continue
                try:
                    more = client.recv(4096)
                except OSError:
                    return
                if not more:
                    return
                buffer += more

    def _command(self, line):
        """The answer to one command line, whether data follows, and whether to hang up."""
        words = line.split(" ")
        verb = words[0].upper()
        if verb == "SPEAK":
            return answer("230", [], "OK RECEIVING DATA"), True, False
        if verb in ("CHAR", "KEY"):
            # What a key's echo says: a character's name or the key's.
            return self._queued(" ".join(words[1:])), False, False
        if verb == "SOUND_ICON":
            return self._queued(""), False, False
        if verb == "QUIT":
            return answer("231", [], "HAPPY HACKING"), False, True
        known = ANSWERS.get(" ".join(w.upper() for w in words[:3])) or \
            ANSWERS.get(" ".join(w.upper() for w in words[:2]))
        if known:
            return answer(*known), False, False
        # SET, CANCEL, STOP, PAUSE, RESUME, BLOCK: taken and done.
        return answer("200", [], "OK"), False, False
