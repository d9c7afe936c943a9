#!/usr/bin/env python3
"""Builds the sample course from the readable sources beside this script.

Usage:
    build_course.py [--work DIR] SOURCE BUILD     build what is missing or out of date
    build_course.py --check SOURCE BUILD          list what is out of date, change nothing
    build_course.py --list SOURCE BUILD           print every file it builds, one a line

SOURCE is this folder (course/). BUILD is the program's folder: the course goes to BUILD/Courses
and the help file to BUILD/help.chm. The rule table WinSys007.dll is built by rules/ on its own.

What it builds:
  pages/   every .htm is wrapped in the course's page frame (title, shared stylesheet, link back to
           the course index); other files are copied as they are;
  media/   media.txt lists every clip and how to make it from narration texts (espeak-ng), drones
           and chants (sox); videos, the Omkar lesson and the tour movie are put together by
           ffmpeg;
  help/    compiled into help.chm by chmcmd.

Each output remembers a digest of everything it was made from (this script, its recipe, its
texts); an output whose digest matches is left alone. Every tool runs with fixed seeds and without
time stamps or version tags, so the same sources always give the same bytes.
"""

import argparse
import hashlib
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 11025            # every WAV, AVI and WMA sound track: 11 kHz mono 16-bit, enough for a voice
PCM = ["-r", str(RATE), "-c", "1", "-b", "16", "-e", "signed-integer"]
MOVIE_RATE = 22050      # the tour movie's MP3 sound needs one of the rates the movie format knows
VOICE = ["-v", "en-gb+f2", "-s", "145", "-p", "42", "-g", "2"]
BED_LEVEL = 0.22        # drone under a narration, relative to the voice
VIDEO_SIZE = "320x240"
VIDEO_FPS = 10
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONT = FONT_DIR + "/DejaVuSans.ttf"
FONT_BOLD = FONT_DIR + "/DejaVuSans-Bold.ttf"
STAMPS = "stamps.json"

# Tool -> Debian package that brings it.
PACKAGES = {
    "espeak-ng": "espeak-ng",
    "sox": "sox",
    "ffmpeg": "ffmpeg",
    "chmcmd": "fp-utils",
}

# No time stamps, version tags or metadata in what ffmpeg writes.
FFMPEG_EXACT = ["-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact",
                "-map_metadata", "-1", "-threads", "1"]


class CourseError(Exception):
    pass


# ---------------------------------------------------------------------------------------------
# Sources

class Narration:
    """A narration text: a title, the cue lines shown on screen, and the words spoken."""

    def __init__(self, path):
        self.path = path
        self.title = ""
        self.cues = []
        with open(path, encoding="utf-8") as f:
            text = f.read()
        head, sep, body = text.partition("\n---\n")
        if not sep:
            raise CourseError(f"{path}: no '---' line between the heading and the words")
        for line in head.splitlines():
            if not line.strip() or line.startswith("#"):
                continue
            key, colon, value = line.partition(":")
            if not colon or key.strip() not in ("title", "cue"):
                raise CourseError(f"{path}: expected 'title:' or 'cue:', got {line!r}")
            if key.strip() == "title":
                self.title = value.strip()
            else:
                self.cues.append(value.strip())
        self.words = " ".join(body.split())
        if not self.title or not self.words:
            raise CourseError(f"{path}: a narration needs a title and words")

    def ssml(self):
        """The words for espeak-ng, with each [pause N] turned into a pause of N seconds."""
        parts = re.split(r"\[pause (\d+(?:\.\d+)?)\]", self.words)
        out = []
        for i, part in enumerate(parts):
            if i % 2:
                out.append(f'<break time="{int(float(part) * 1000)}ms"/>')
            else:
                out.append(html.escape(part, quote=False))
        return "<speak>" + "".join(out) + "</speak>"


class Recipe:
    def __init__(self, kind, output, parts, line):
        self.kind = kind          # wav, avi, wma, swf
        self.output = output      # path under Courses/
        self.parts = parts        # list of (what, argument)
        self.line = line          # the manifest line, part of the digest


def read_manifest(source):
    path = os.path.join(source, "media", "media.txt")
    drones = {}
    recipes = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            fields = line.split()
            where = f"{path}:{number}"
            if fields[0] == "drone":
                if len(fields) < 3:
                    raise CourseError(f"{where}: drone NAME HZ...")
                drones[fields[1]] = [float(hz) for hz in fields[2:]]
                continue
            if fields[0] not in ("wav", "avi", "wma", "swf") or len(fields) < 3:
                raise CourseError(f"{where}: expected 'KIND OUTPUT PART...' or 'drone NAME HZ...'")
            parts = []
            for part in fields[2:]:
                what, colon, argument = part.partition(":")
                if what not in ("say", "om", "drone", "bed") or not colon:
                    raise CourseError(f"{where}: unknown part {part!r}")
                parts.append((what, argument))
            recipes.append(Recipe(fields[0], fields[1], parts, line))
    for recipe in recipes:
        for what, argument in recipe.parts:
            name = argument.split(":")[0]
            if what in ("drone", "bed") and name not in drones:
                raise CourseError(f"{recipe.output}: no drone called {name!r}")
            if what == "say":
                narration_path(source, argument)
        if recipe.kind in ("avi", "swf") and not any(w == "say" for w, _ in recipe.parts):
            raise CourseError(f"{recipe.output}: a video needs a narration for its titles")
    return drones, recipes


def narration_path(source, name):
    path = os.path.join(source, "media", "narration", name + ".txt")
    if not os.path.isfile(path):
        raise CourseError(f"no narration text {path}")
    return path


def page_sources(source):
    root = os.path.join(source, "pages")
    found = []
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            full = os.path.join(folder, name)
            found.append(os.path.relpath(full, root).replace(os.sep, "/"))
    return found


def help_sources(source):
    root = os.path.join(source, "help")
    return sorted(name for name in os.listdir(root) if os.path.isfile(os.path.join(root, name)))


# ---------------------------------------------------------------------------------------------
# Outputs and their digests

def script_digest():
    with open(__file__, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class Output:
    def __init__(self, path, tools, inputs, recipe_text, make):
        self.path = path                # relative to BUILD
        self.tools = tools
        self.inputs = inputs            # source files whose bytes go into the digest
        self.recipe_text = recipe_text
        self.make = make                # make(temporary file path)

    def digest(self):
        h = hashlib.sha256(script_digest().encode())
        h.update(self.recipe_text.encode())
        for path in self.inputs:
            h.update(path.encode())
            with open(path, "rb") as f:
                h.update(f.read())
        return h.hexdigest()


def plan(source, work):
    outputs = []
    for rel in page_sources(source):
        src = os.path.join(source, "pages", rel)
        make = (lambda out, s=src, r=rel: write_page(s, r, out)) if rel.endswith(".htm") \
            else (lambda out, s=src: shutil.copyfile(s, out))
        outputs.append(Output("Courses/" + rel, [], [src], "page", make))

    drones, recipes = read_manifest(source)
    media = Media(source, work, drones)
    for recipe in recipes:
        inputs = sorted({narration_path(source, a) for w, a in recipe.parts if w == "say"})
        drone_text = json.dumps({n: drones[n] for n in sorted(drones)})
        tools = ["sox", "espeak-ng"] + (["ffmpeg"] if recipe.kind != "wav" else [])
        outputs.append(Output("Courses/" + recipe.output, tools, inputs,
                              recipe.line + drone_text,
                              lambda out, r=recipe: media.make(r, out)))

    help_dir = os.path.join(source, "help")
    outputs.append(Output("help.chm", ["chmcmd"],
                          [os.path.join(help_dir, n) for n in help_sources(source)], "help",
                          lambda out: build_help(source, work, out)))
    return outputs


def load_stamps(work):
    try:
        with open(os.path.join(work, STAMPS), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def save_stamps(work, stamps):
    path = os.path.join(work, STAMPS)
    with open(path + ".new", "w", encoding="utf-8") as f:
        json.dump(stamps, f, indent=1, sort_keys=True)
    os.replace(path + ".new", path)


def stale(outputs, build, stamps):
    return [o for o in outputs
            if not os.path.isfile(os.path.join(build, o.path)) or stamps.get(o.path) != o.digest()]


def require_tools(outputs):
    needed = sorted({t for o in outputs for t in o.tools})
    missing = [t for t in needed if shutil.which(t) is None]
    if missing:
        raise CourseError("missing tools: " + ", ".join(
            f"{t} (Debian package {PACKAGES[t]})" for t in missing) +
            "; scripts/setup installs them")
    if any("ffmpeg" in o.tools for o in outputs) and not os.path.isfile(FONT_BOLD):
        raise CourseError(f"missing font {FONT_BOLD} (Debian package fonts-dejavu-core)")


def run(command, **kwargs):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kwargs)
    if result.returncode != 0:
        raise CourseError("failed: " + " ".join(command) + "\n" +
                          result.stderr.decode(errors="replace").strip())
    return result


# ---------------------------------------------------------------------------------------------
# Pages

PAGE = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>{title}</title>
<link rel="stylesheet" href="{root}style.css">
</head>
<body>
{body}
{home}</body>
</html>
"""


def write_page(src, rel, out):
    with open(src, encoding="utf-8") as f:
        text = f.read()
    first, _, body = text.partition("\n")
    if not first.startswith("title:"):
        raise CourseError(f"{src}: the first line must be 'title: ...'")
    root = "../" * rel.count("/")
    home = "" if rel == "index.htm" else \
        f'<p class="home"><a href="{root}index.htm">Course contents</a></p>\n'
    with open(out, "w", encoding="utf-8") as f:
        f.write(PAGE.format(title=html.escape(first[len("title:"):].strip()), root=root,
                            body=body.strip(), home=home))


# ---------------------------------------------------------------------------------------------
# Media

def seconds(path):
    with wave.open(path) as w:
        return w.getnframes() / w.getframerate()


class Media:
    """Makes clips; spoken parts and chants are kept in the work folder and shared."""

    def __init__(self, source, work, drones):
        self.source = source
        # Parts made by another version of this script are of no further use.
        self.parts = os.path.join(work, "parts")
        self.cache = os.path.join(self.parts, script_digest()[:16])
        self.drones = drones

    def cached(self, key, make):
        name = hashlib.sha256(key.encode()).hexdigest()[:20] + ".wav"
        path = os.path.join(self.cache, name)
        if not os.path.isfile(path):
            if not os.path.isdir(self.cache):
                shutil.rmtree(self.parts, ignore_errors=True)
                os.makedirs(self.cache)
            make(path + ".part.wav")
            os.replace(path + ".part.wav", path)
        return path

    def say(self, name):
        narration = Narration(narration_path(self.source, name))
        ssml = narration.ssml()

        def make(out):
            with tempfile.TemporaryDirectory() as tmp:
                raw = os.path.join(tmp, "voice.wav")
                run(["espeak-ng", *VOICE, "-m", "-w", raw, ssml])
                run(["sox", "-R", raw, *PCM, out, "pad", "0.3", "0.6"])
        return self.cached("say" + " ".join(VOICE) + ssml, make)

    def om(self, count):
        """Omkar chanted `count` times: a long 'o' opening into a humming 'm', then a rest."""
        def make(out):
            with tempfile.TemporaryDirectory() as tmp:
                o, m, one = (os.path.join(tmp, n) for n in ("o.wav", "m.wav", "one.wav"))
                voice = ["-R", "-n", *PCM]
                run(["sox", *voice, o, "synth", "3.0", "sawtooth", "123", "lowpass", "650",
                     "lowpass", "650", "tremolo", "5", "4", "fade", "h", "0.6", "3.0", "0.5",
                     "gain", "-n", "-6"])
                run(["sox", *voice, m, "synth", "2.2", "sawtooth", "123", "lowpass", "260",
                     "lowpass", "260", "fade", "h", "0.4", "2.2", "1.0", "gain", "-n", "-7",
                     "pad", "2.6", "0"])
                run(["sox", "-R", "-m", o, m, *PCM, one])
                run(["sox", "-R", one, *PCM, out, "pad", "0", "1.5", "repeat", str(count - 1)])
        return self.cached(f"om{count}", make)

    def drone(self, name, duration):
        tones = self.drones[name]

        def make(out):
            synth = ["synth", f"{duration:.3f}"]
            for hz in tones:
                synth += ["sine", f"{hz:g}"]
            synth += ["pinknoise"]
            fade = min(3.0, duration / 4)
            run(["sox", "-R", "-c", str(len(tones) + 1), "-r", str(RATE), "-n", *PCM, out, *synth,
                 "remix", "-", "lowpass", "1800", "tremolo", "0.12", "35",
                 "fade", "h", f"{fade:.3f}", f"{duration:.3f}", f"{fade:.3f}",
                 "gain", "-n", "-4"])
        return self.cached(f"drone{name}{tones}{duration:.3f}", make)

    def sound(self, recipe, tmp):
        """The recipe's sound track as one WAV, and the narrations it speaks with their start
        times."""
        pieces = []
        spoken = []
        at = 0.0
        bed = None
        for what, argument in recipe.parts:
            if what == "bed":
                bed = argument
                continue
            if what == "say":
                piece = self.say(argument)
                spoken.append((Narration(narration_path(self.source, argument)), at))
            elif what == "om":
                piece = self.om(int(argument))
            else:
                name, _, length = argument.partition(":")
                piece = self.drone(name, float(length))
            pieces.append(piece)
            at += seconds(piece)
        track = os.path.join(tmp, "track.wav")
        if len(pieces) == 1:
            shutil.copyfile(pieces[0], track)
        else:
            run(["sox", "-R", *pieces, *PCM, track])
        if bed:
            under = self.drone(bed, seconds(track))
            mixed = os.path.join(tmp, "mixed.wav")
            # Voice and drone together must stay below full scale.
            run(["sox", "-R", "-m", "-v", "0.8", track, "-v", f"{0.8 * BED_LEVEL:g}", under,
                 *PCM, mixed])
            track = mixed
        return track, spoken, seconds(track)

    def make(self, recipe, out):
        with tempfile.TemporaryDirectory() as tmp:
            track, spoken, duration = self.sound(recipe, tmp)
            if recipe.kind == "wav":
                shutil.copyfile(track, out)
            elif recipe.kind == "wma":
                run(["ffmpeg", "-v", "error", "-y", "-i", track, "-c:a", "wmav2", "-b:a", "48k",
                     *FFMPEG_EXACT, "-f", "asf", out])
            elif recipe.kind == "avi":
                self.video(spoken[:1], duration, track, tmp, out,
                           ["-c:v", "mpeg4", "-q:v", "5", "-g", "100",
                            "-c:a", "pcm_s16le", "-f", "avi"])
            else:
                self.video(spoken, duration, track, tmp, out,
                           ["-c:v", "flv1", "-q:v", "5", "-g", "100", "-c:a", "libmp3lame", "-ar",
                            str(MOVIE_RATE), "-b:a", "48k", "-f", "swf"])

    def video(self, slides, duration, track, tmp, out, codecs):
        """Titled frames: each narration's title and cues while it speaks, over a band that
        fills as the clip plays."""
        filters = []
        for i, (narration, start) in enumerate(slides):
            end = slides[i + 1][1] if i + 1 < len(slides) else duration + 1
            title = os.path.join(tmp, f"title{i}.txt")
            cues = os.path.join(tmp, f"cues{i}.txt")
            with open(title, "w", encoding="utf-8") as f:
                f.write(narration.title)
            with open(cues, "w", encoding="utf-8") as f:
                f.write("\n".join(narration.cues))
            when = f"enable='between(t,{start:.3f},{end:.3f})'"
            filters.append(f"drawtext=fontfile={FONT_BOLD}:textfile={title}:fontcolor=white:"
                           f"fontsize=24:x=(w-text_w)/2:y=36:{when}")
            if narration.cues:
                filters.append(f"drawtext=fontfile={FONT}:textfile={cues}:fontcolor=0xf0ede4:"
                               f"fontsize=13:line_spacing=9:x=18:y=96:{when}")
        length = f"{duration:.3f}"
        graph = (f"[0:v]{','.join(filters)}[text];"
                 f"[text][1:v]overlay=x='-W+W*t/{length}':y=226[v]")
        run(["ffmpeg", "-v", "error", "-y",
             "-f", "lavfi", "-i", f"color=c=0x2e5d4b:s={VIDEO_SIZE}:r={VIDEO_FPS}:d={length}",
             "-f", "lavfi", "-i", f"color=c=0xe8c468:s=320x6:r={VIDEO_FPS}:d={length}",
             "-i", track, "-filter_complex", graph, "-map", "[v]", "-map", "2:a",
             *codecs, *FFMPEG_EXACT, "-shortest", out])


# ---------------------------------------------------------------------------------------------
# Help

def build_help(source, work, out):
    with tempfile.TemporaryDirectory(dir=work) as tmp:
        for name in help_sources(source):
            shutil.copyfile(os.path.join(source, "help", name), os.path.join(tmp, name))
        result = run(["chmcmd", "--no-html-scan", "help.hhp"], cwd=tmp)
        built = os.path.join(tmp, "help.chm")
        if not os.path.isfile(built):
            raise CourseError("chmcmd wrote no help.chm:\n" +
                              result.stdout.decode(errors="replace"))
        with open(built, "rb") as f:
            data = bytearray(f.read())
    # chmcmd stamps the time of the build twice: in the file header and in the #SYSTEM record 10.
    # Clearing both keeps the file the same from build to build.
    if data[:4] != b"ITSF":
        raise CourseError("chmcmd wrote something that is not a CHM file")
    data[0x10:0x14] = bytes(4)
    system_start = b"\x03\x00\x00\x00\x0a\x00\x04\x00"
    at = data.find(system_start)
    if at < 0 or data.find(system_start, at + 1) >= 0:
        raise CourseError("cannot find the time record of the help file's #SYSTEM object")
    data[at + 8:at + 12] = bytes(4)
    with open(out, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--list", action="store_true", help="print every output and stop")
    parser.add_argument("--check", action="store_true", help="list stale outputs, change nothing")
    parser.add_argument("--work", help="folder for shared parts and stamps "
                        "(default BUILD/.course-work)")
    parser.add_argument("source")
    parser.add_argument("build")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    work = os.path.abspath(args.work or os.path.join(build, ".course-work"))

    try:
        outputs = plan(os.path.abspath(args.source), work)
        if args.list:
            for o in outputs:
                print(o.path)
            return 0
        stamps = load_stamps(work)
        pending = stale(outputs, build, stamps)
        if args.check:
            for o in pending:
                print(o.path)
            return 1 if pending else 0
        if not pending:
            print(f"course: all {len(outputs)} files up to date", flush=True)
            return 0
        require_tools(pending)
        os.makedirs(work, exist_ok=True)
        width = len(str(len(pending)))
        for n, o in enumerate(pending, 1):
            print(f"course: [{n:>{width}}/{len(pending)}] {o.path}", flush=True)
            target = os.path.join(build, o.path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            part = target + ".part"
            try:
                o.make(part)
                os.replace(part, target)
            finally:
                if os.path.exists(part):
                    os.remove(part)
            stamps[o.path] = o.digest()
            save_stamps(work, stamps)
        print(f"course: built {len(pending)} of {len(outputs)} files", flush=True)
        return 0
    except CourseError as error:
        print(f"course: error: {error}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
