#!/usr/bin/env python3
"""Builds the sample course from the readable sources beside this script.

Usage:
    build_course.py [--work DIR] [--painter DRAW_FIGURE] [--reuse OTHER_BUILD OTHER_WORK]
                    SOURCE BUILD                  build what is missing or out of date
    build_course.py --check SOURCE BUILD          list what is out of date, change nothing
    build_course.py --list SOURCE BUILD           print every file it builds, one a line
    build_course.py --sheet VIDEO PNG SOURCE BUILD
                                                  a contact sheet of a built posture video

SOURCE is this folder (course/). BUILD is the program's folder: the course goes to BUILD/Courses
and the help file to BUILD/help.chm. The rule table WinSys007.dll is built by rules/ on its own.

What it builds:
  pages/   every .htm is wrapped in the course's page frame (title, shared stylesheet, link back to
           the course index); other files are copied as they are;
  media/   media.txt lists every clip and what it is made from: a posture table (postures/: key
           poses as joint directions and timed steps with their cues) gives a video of a figure
           moving through the posture, drawn frame by frame by figure/draw_figure.cpp, with the
           cues spoken (Festival), breaths counted and a drone (sox) under the holds; a guide
           script (guides/) gives a guided session of its full length; narration texts give the
           stress clips and the tour movie. Every sound track is brought to one loudness
           (ffmpeg's EBU R128 meter) and ffmpeg puts the files together;
  help/    compiled into help.chm by chmcmd.

Each output remembers a digest of everything it was made from (this script, its recipe, its
texts, its posture table or guide script, the figure painter's source); an output whose digest
matches is left alone, so a changed posture table makes its own video again and nothing else.
With --reuse, an out-of-date output is first looked for in another build of the same sources
(its folder and its work folder): where that one's is up to date, it is copied rather than made
again, so a second build tree (the sanitizer build's) does not build the course a second time.
Every tool runs with fixed seeds and without time stamps or version tags, so the same sources
always give the same bytes.
"""

import argparse
import hashlib
import html
import json
import math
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
# The voice: Festival's HTS voice of a woman speaking American English, slowed to about 130 words
# a minute for a calm, unhurried guide.
VOICE = "cmu_us_slt_arctic_hts"
VOICE_PACKAGE = "festvox-us-slt-hts"
VOICE_RATE = 0.75       # the voice's own speed is 1; below it, slower
BED_LEVEL = 0.22        # drone under a narration, relative to the voice
FIGURE_SIZE = "320x240"
VIDEO_FPS = 10
BREATH = 8.0            # seconds of one guided breath: in for four, out for four
COUNTS = ["Breathe in", "two", "three", "Breathe out", "two", "three"]
LOUDNESS = -24.0        # LUFS of every clip: quieter than a conversation
PEAK_LIMIT = -3.0       # dBFS that no clip's peak may pass
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONT = FONT_DIR + "/DejaVuSans.ttf"
FONT_BOLD = FONT_DIR + "/DejaVuSans-Bold.ttf"
STAMPS = "stamps.json"

# Tool -> Debian package that brings it.
PACKAGES = {
    "festival": "festival",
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

    def spoken(self):
        """The words in the order spoken: texts, and between them the seconds of each [pause N]."""
        parts = re.split(r"\[pause (\d+(?:\.\d+)?)\]", self.words)
        return [float(part) if i % 2 else part.strip() for i, part in enumerate(parts)
                if i % 2 or part.strip()]


class Recipe:
    def __init__(self, kind, output, parts, line):
        self.kind = kind          # wav, avi, wma, swf
        self.output = output      # path under Courses/
        self.parts = parts        # list of (what, argument)
        self.line = line          # the manifest line, part of the digest


def meaningful_lines(path):
    """Each line of a source text without its comment, with where it stands; blank ones left
    out."""
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if line:
                yield f"{path}:{number}", line


def read_manifest(source):
    path = os.path.join(source, "media", "media.txt")
    drones = {}
    recipes = []
    for where, line in meaningful_lines(path):
        fields = line.split()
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
            if what not in ("say", "drone", "posture", "guide") or not colon:
                raise CourseError(f"{where}: unknown part {part!r}")
            parts.append((what, argument))
        recipes.append(Recipe(fields[0], fields[1], parts, line))
    for recipe in recipes:
        check_recipe(source, recipe, drones)
    return drones, recipes


# The parts that the voice speaks in.
SPEAKING = ("say", "posture", "guide")

# Which kinds of file a clip made from a posture table or a guide script may be.
WHOLE_CLIPS = {"posture": ("avi",), "guide": ("wav", "wma")}


def check_recipe(source, recipe, drones):
    kinds = [what for what, _ in recipe.parts]
    for whole, files in WHOLE_CLIPS.items():
        if whole in kinds:
            if len(kinds) != 1 or recipe.kind not in files:
                raise CourseError(f"{recipe.output}: a {whole} is a clip of its own, made as " +
                                  " or ".join(files))
            clip = (Posture if whole == "posture" else Guide)(
                clip_path(source, whole, recipe.parts[0][1]))
            if clip.drone not in drones:
                raise CourseError(f"{recipe.output}: no drone called {clip.drone!r}")
            return
    if recipe.kind == "avi":
        raise CourseError(f"{recipe.output}: a video of the course shows a posture")
    for what, argument in recipe.parts:
        if what == "drone" and argument.split(":")[0] not in drones:
            raise CourseError(f"{recipe.output}: no drone called {argument.split(':')[0]!r}")
        if what == "say":
            narration_path(source, argument)
    if recipe.kind == "swf" and "say" not in kinds:
        raise CourseError(f"{recipe.output}: a movie needs a narration for its titles")


def clip_path(source, whole, name):
    """A posture's table (media/postures/NAME.txt) or a guide's script (media/guides/NAME.txt)."""
    path = os.path.join(source, "media", whole + "s", name + ".txt")
    if not os.path.isfile(path):
        raise CourseError(f"no {whole} {path}")
    return path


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


def plan(source, work, painter=None, voice=None):
    outputs = []
    for rel in page_sources(source):
        src = os.path.join(source, "pages", rel)
        make = (lambda out, s=src, r=rel: write_page(s, r, out)) if rel.endswith(".htm") \
            else (lambda out, s=src: shutil.copyfile(s, out))
        outputs.append(Output("Courses/" + rel, [], [src], "page", make))

    drones, recipes = read_manifest(source)
    media = Media(source, work, drones, painter, voice)
    figure_source = os.path.join(source, "figure", "draw_figure.cpp")
    for recipe in recipes:
        inputs = set()
        for what, argument in recipe.parts:
            if what == "say":
                inputs.add(narration_path(source, argument))
            elif what in WHOLE_CLIPS:
                inputs.add(clip_path(source, what, argument))
        if recipe.kind == "avi":
            inputs.add(figure_source)
        drone_text = json.dumps({n: drones[n] for n in sorted(drones)})
        tools = ["sox", "ffmpeg"] + (["draw_figure"] if recipe.kind == "avi" else []) + \
            (["festival"] if any(what in SPEAKING for what, _ in recipe.parts) else [])
        outputs.append(Output("Courses/" + recipe.output, tools, sorted(inputs),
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


def put_in_place(output, make, build, work, stamps):
    """Makes an output beside its place and puts it there only whole, then records its digest."""
    target = os.path.join(build, output.path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    part = target + ".part"
    try:
        make(part)
        os.replace(part, target)
    finally:
        if os.path.exists(part):
            os.remove(part)
    stamps[output.path] = output.digest()
    save_stamps(work, stamps)


def reuse(pending, other_build, other_work, build, work, stamps):
    """Copies each pending output that the other build has up to date; returns those it has
    not."""
    theirs = load_stamps(other_work)
    left = []
    for o in pending:
        found = os.path.join(other_build, o.path)
        if theirs.get(o.path) == o.digest() and os.path.isfile(found):
            os.makedirs(work, exist_ok=True)
            put_in_place(o, lambda out, f=found: shutil.copyfile(f, out), build, work, stamps)
        else:
            left.append(o)
    if len(left) < len(pending):
        print(f"course: took {len(pending) - len(left)} files from {other_build}", flush=True)
    return left


def require_tools(outputs, painter, voice):
    needed = sorted({t for o in outputs for t in o.tools})
    missing = [f"{t} (Debian package {PACKAGES[t]})" for t in needed
               if t in PACKAGES and shutil.which(t) is None]
    if missing:
        raise CourseError("missing tools: " + ", ".join(missing) + "; scripts/setup installs them")
    if "festival" in needed:
        voice.start()
    if "draw_figure" in needed and not (painter and os.access(painter, os.X_OK)):
        raise CourseError("the posture videos need the figure painter: build the target "
                          "draw_figure and name it with --painter")
    if any(o.path.endswith(".swf") for o in outputs) and not os.path.isfile(FONT_BOLD):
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
# Posture tables and guide scripts

# A pose's joints, in the order a pose line gives their directions (see figure/draw_figure.cpp).
JOINTS = ("torso", "head", "left upper arm", "left forearm", "right upper arm", "right forearm",
          "left thigh", "left shin", "right thigh", "right shin")
STEP_KINDS = ("move", "hold", "rest")


def table_lines(path):
    """The meaningful lines of a posture table or guide script, with their line numbers: the
    heading's 'key: value' lines in a dictionary, then the rest in order, repeats written out."""
    heading = {}
    body = []
    for where, line in meaningful_lines(path):
        key, colon, value = line.partition(":")
        if not body and colon and key in ("title", "length", "drone"):
            heading[key] = value.strip()
        else:
            body.append((where, line))
    for key in ("title", "length", "drone"):
        if key not in heading:
            raise CourseError(f"{path}: the heading needs '{key}:'")
    try:
        heading["length"] = float(heading["length"])
    except ValueError:
        raise CourseError(f"{path}: 'length:' must be a number of seconds") from None
    return heading, unroll(body, path)


def unroll(body, path):
    """The lines with every 'repeat N' ... 'end' block written out N times; blocks may nest."""
    open_blocks = [(1, [])]
    for where, line in body:
        words = line.split()
        if words[0] == "repeat":
            if len(words) != 2 or not words[1].isdigit():
                raise CourseError(f"{where}: expected 'repeat N'")
            open_blocks.append((int(words[1]), []))
        elif line == "end":
            if len(open_blocks) == 1:
                raise CourseError(f"{where}: 'end' without 'repeat'")
            count, lines = open_blocks.pop()
            open_blocks[-1][1].extend(lines * count)
        else:
            open_blocks[-1][1].append((where, line))
    if len(open_blocks) != 1:
        raise CourseError(f"{path}: 'repeat' without 'end'")
    return open_blocks[0][1]


class Step:
    def __init__(self, kind, seconds, pose, cue):
        self.kind = kind
        self.seconds = seconds
        self.pose = pose          # [hip x] + the directions of JOINTS
        self.cue = cue


class Posture:
    """A posture video's table: the key poses as joint directions, and the steps that move
    between them or hold one, each with the cue spoken at its start and shown under the figure.
    A pose named with a leading '~' is the pose seen in a mirror: the other side."""

    def __init__(self, path):
        heading, lines = table_lines(path)
        self.title = heading["title"]
        self.length = heading["length"]
        self.drone = heading["drone"]
        poses = {}
        self.steps = []
        for where, line in lines:
            words = line.split()
            if words[0] == "pose":
                if len(words) != 3 + len(JOINTS):
                    raise CourseError(f"{where}: expected 'pose NAME X' and "
                                      f"{len(JOINTS)} directions: " + ", ".join(JOINTS))
                poses[words[1]] = [number(where, w) for w in words[2:]]
                continue
            head, colon, cue = line.partition(":")
            words = head.split()
            if words[0] not in STEP_KINDS or len(words) != 3 or not colon or not cue.strip():
                raise CourseError(f"{where}: expected 'pose ...' or 'move|hold|rest SECONDS "
                                  f"POSE: cue'")
            name = words[2].lstrip("~")
            if name not in poses:
                raise CourseError(f"{where}: no pose called {name!r} above")
            pose = mirrored(poses[name]) if words[2].startswith("~") else poses[name]
            self.steps.append(Step(words[0], number(where, words[1]), pose, cue.strip()))
        if not self.steps:
            raise CourseError(f"{path}: a posture needs steps")
        total = sum(step.seconds for step in self.steps)
        if abs(total - self.length) > 0.01:
            raise CourseError(f"{path}: the steps last {total:g} s, the heading says "
                              f"{self.length:g} s")


def number(where, text):
    try:
        return float(text)
    except ValueError:
        raise CourseError(f"{where}: {text!r} is not a number") from None


def mirrored(pose):
    """Left and right exchanged, every direction turned the other way round."""
    x, torso, head, lu, lf, ru, rf, lt, ls, rt, rs = pose
    return [-value for value in (x, torso, head, ru, rf, lu, lf, rt, rs, lt, ls)]


GUIDE_WORDS = ("say", "pause", "breaths", "scan", "countdown", "om", "quiet")


class Guide:
    """A guided session's script: what is said and chanted in order, with pauses, counted
    breaths, body scans and count-downs; the quiet stretches share the time that is left so that
    the session lasts what its heading says."""

    def __init__(self, path):
        heading, lines = table_lines(path)
        self.title = heading["title"]
        self.length = heading["length"]
        self.drone = heading["drone"]
        self.items = []
        for where, line in lines:
            head, colon, text = line.partition(":")
            words = head.split()
            if words[0] not in GUIDE_WORDS:
                raise CourseError(f"{where}: expected one of " + ", ".join(GUIDE_WORDS))
            if words[0] in ("say", "scan") and not (colon and text.strip()):
                raise CourseError(f"{where}: '{words[0]}' needs its words after a colon")
            argument = number(where, words[1]) if len(words) > 1 else None
            if words[0] in ("pause", "breaths", "scan", "countdown", "om") and argument is None:
                raise CourseError(f"{where}: '{words[0]}' needs a number")
            self.items.append((words[0], argument, text.strip()))
        if not any(item[0] == "quiet" for item in self.items):
            raise CourseError(f"{path}: a guide needs at least one 'quiet' stretch")


# ---------------------------------------------------------------------------------------------
# Media

def seconds(path):
    with wave.open(path) as w:
        return w.getnframes() / w.getframerate()


class Track:
    """A sound track put together in time order: each piece starts when asked, or when the one
    before it ends if that is later."""

    def __init__(self):
        self.samples = bytearray()

    def end(self):
        return len(self.samples) / 2 / RATE

    def put(self, at, piece):
        """Puts a piece at `at` seconds; returns when it ends."""
        start = max(round(at * RATE), len(self.samples) // 2)
        self.samples.extend(bytes(2 * start - len(self.samples)))
        with wave.open(piece) as w:
            self.samples.extend(w.readframes(w.getnframes()))
        return self.end()

    def write(self, path, length, name):
        size = 2 * round(length * RATE)
        if len(self.samples) > size:
            raise CourseError(f"{name}: its sound runs {self.end() - length:.1f} s past its "
                              f"length of {length:g} s")
        self.samples.extend(bytes(size - len(self.samples)))
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(self.samples)


def loudness(path):
    """Integrated loudness (LUFS) and sample peak (dBFS), as ffmpeg's EBU R128 meter gives them."""
    result = run(["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-af", "ebur128=peak=sample",
                  "-f", "null", "-"])
    text = result.stderr.decode(errors="replace")
    summary = text[text.rfind("Summary:"):]
    level = re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary)
    peak = re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary)
    if not level or not peak:
        raise CourseError(f"ffmpeg's loudness meter gave no summary for {path}")
    return float(level.group(1)), float(peak.group(1))


def ease(u):
    return 0.5 - 0.5 * math.cos(math.pi * min(1.0, max(0.0, u)))


def blend(a, b, s):
    """Between two poses; directions turn the short way round."""
    out = [a[0] + (b[0] - a[0]) * s]
    for x, y in zip(a[1:], b[1:]):
        turn = (y - x + 180.0) % 360.0 - 180.0
        out.append(x + turn * s)
    return out


def breath(into, length):
    """How full the lungs are `into` a hold: a breath every BREATH seconds, starting empty, that
    settles to empty at the hold's end."""
    settle = min(1.0, (length - into) / 1.5)
    return (0.5 - 0.5 * math.cos(2 * math.pi * into / BREATH)) * settle


def scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Voice:
    """Festival speaking with the course's voice: started once, on first use, and asked for one
    phrase after another. A voice that cannot be had stops the build; there is no other voice to
    fall back on."""

    DONE = '"course-voice-done"'
    FAILED = '"course-voice-failed"'

    def __init__(self):
        self.process = None
        self.errors = None

    def start(self):
        if self.process:
            return
        self.errors = tempfile.TemporaryFile()
        # Festival answers through buffered output: line buffering lets each answer out at once.
        self.process = subprocess.Popen(["stdbuf", "-oL", "festival", "--pipe"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.errors, text=True)
        self.ask(f"(voice_{VOICE})", f"Festival has no voice {VOICE} (Debian package "
                 f"{VOICE_PACKAGE}); scripts/setup installs it")
        self.ask(f'(set! hts_engine_params (append hts_engine_params (list (list "-r" '
                 f'{VOICE_RATE}))))', f"the voice {VOICE} does not take a speaking rate")

    def ask(self, expression, failure):
        """Has Festival evaluate `expression`; stops the build with `failure` and what Festival
        said when it fails."""
        try:
            self.process.stdin.write(f"(unwind-protect (begin {expression} (print {self.DONE}))"
                                     f" (print {self.FAILED}))\n")
            self.process.stdin.flush()
            for line in self.process.stdout:
                if line.strip() == self.DONE:
                    return
                if line.strip() == self.FAILED:
                    break
        except OSError:
            pass
        self.errors.seek(0)
        said = self.errors.read().decode(errors="replace").strip().splitlines()
        raise CourseError(failure + (": " + said[-1] if said else ""))

    def say(self, text, out):
        """`text` spoken into the WAV file `out`."""
        self.start()
        self.ask(f"(utt.save.wave (utt.synth (Utterance Text {scheme_string(text)})) "
                 f"{scheme_string(out)} 'riff)", f"Festival could not say {text!r}")

    def close(self):
        if self.process:
            self.process.stdin.close()
            self.process.wait()
            self.errors.close()
            self.process = None


class Media:
    """Makes clips; spoken parts and chants are kept in the work folder and shared."""

    def __init__(self, source, work, drones, painter, voice):
        self.source = source
        self.voice = voice
        # Parts made by another version of this script are of no further use.
        self.parts = os.path.join(work, "parts")
        self.cache = os.path.join(self.parts, script_digest()[:16])
        self.drones = drones
        self.painter = painter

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

    def words(self, text, pad=("0.2", "0.3")):
        """Spoken words, the silence the voice leaves at either end cut off, with `pad` seconds
        of silence before and after them (none when `pad` is None)."""
        def make(out):
            with tempfile.TemporaryDirectory() as tmp:
                raw, trimmed = os.path.join(tmp, "voice.wav"), os.path.join(tmp, "trimmed.wav")
                self.voice.say(text, raw)
                run(["sox", "-R", raw, *PCM, trimmed, "silence", "1", "0.02", "0.5%", "reverse",
                     "silence", "1", "0.02", "0.5%", "reverse"])
                if seconds(trimmed) < 0.1:
                    raise CourseError(f"the voice {VOICE} said nothing for {text!r}")
                run(["sox", "-R", trimmed, *PCM, out, *(["pad", *pad] if pad else [])])
        return self.cached("say" + text + repr(pad), make)

    def say(self, name):
        """A narration, its texts spoken one after another and each [pause N] a silence."""
        spoken = Narration(narration_path(self.source, name)).spoken()

        def make(out):
            track = Track()
            at = 0.2
            for part in spoken:
                at = at + part if isinstance(part, float) else \
                    track.put(at, self.words(part, pad=None))
            track.write(out, at + 0.3, name)
        return self.cached("narration" + repr(spoken), make)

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

    def counted_breath(self, voice, at):
        """One breath counted aloud, BREATH seconds from `at`."""
        for i, word in enumerate(COUNTS):
            voice.put(at + i * BREATH / len(COUNTS), self.words(word, pad=None))

    # The sound of a clip made of parts in a row: narrations and drones.
    def parts_track(self, recipe, tmp):
        pieces = []
        spoken = []
        at = 0.0
        for what, argument in recipe.parts:
            if what == "say":
                piece = self.say(argument)
                spoken.append((Narration(narration_path(self.source, argument)), at))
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
        return track, spoken

    def guide_track(self, guide, name, tmp):
        """A guided session: its items in order over a drone, the quiet stretches filling the
        time that the rest leaves."""
        def place(voice, quiet):
            at = 0.0
            for what, argument, text in guide.items:
                if what == "say":
                    at = voice.put(at, self.words(text))
                elif what == "pause":
                    at += argument
                elif what == "quiet":
                    at += quiet
                elif what == "breaths":
                    for _ in range(int(argument)):
                        self.counted_breath(voice, at)
                        at += BREATH
                elif what == "scan":
                    for part in text.split(","):
                        at = max(voice.put(at, self.words(part.strip())), at + argument)
                elif what == "countdown":
                    for count in range(int(argument), 0, -1):
                        voice.put(at, self.words(f"{count}, breathing in"))
                        voice.put(at + BREATH / 2, self.words(f"{count}, breathing out"))
                        at += BREATH
                else:
                    at = voice.put(at, self.om(int(argument)))
            return max(at, voice.end())

        quiets = sum(1 for item in guide.items if item[0] == "quiet")
        spare = guide.length - place(Track(), 0.0)
        if spare < 0:
            raise CourseError(f"{name}: says more than fits in {guide.length:g} s "
                              f"(by {-spare:.1f} s)")
        voice = Track()
        place(voice, spare / quiets)
        return self.mixed(voice, [(0.0, guide.length)], guide, name, tmp)

    def posture_track(self, posture, name, tmp):
        """A posture's sound: each new cue at its step's start, the first breaths of a hold counted
        (and then every fourth), and a drone under the holds."""
        voice = Track()
        holds = []
        start = 0.0
        cue = None
        for step in posture.steps:
            # A cue that a repeated movement shows again is said once.
            said = voice.put(start + 0.2, self.words(step.cue)) if step.cue != cue else start
            cue = step.cue
            if step.kind == "hold":
                holds.append((start, step.seconds))
                first = math.ceil(max(0.0, said - start) / BREATH)
                cycles = int(step.seconds // BREATH)
                for n in range(first, cycles):
                    if n - first < 2 or (n - first) % 4 == 0:
                        self.counted_breath(voice, start + n * BREATH)
            start += step.seconds
        return self.mixed(voice, holds, posture, name, tmp)

    def mixed(self, voice, beds, clip, name, tmp):
        """The voice with the clip's drone under the given (start, length) stretches."""
        drone = Track()
        for start, length in beds:
            drone.put(start, self.drone(clip.drone, length))
        paths = [os.path.join(tmp, n) for n in ("voice.wav", "drone.wav", "track.wav")]
        voice.write(paths[0], clip.length, name)
        drone.write(paths[1], clip.length, name)
        # Voice and drone together must stay below full scale.
        run(["sox", "-R", "-m", "-v", "0.8", paths[0], "-v", f"{0.8 * BED_LEVEL:g}", paths[1],
             *PCM, paths[2]])
        return paths[2]

    def normalised(self, track, name, tmp):
        """The track at the course's loudness; a limiter holds the rare peak of a word below
        PEAK_LIMIT."""
        level, _ = loudness(track)
        out = os.path.join(tmp, "normalised.wav")
        limit = 10 ** ((PEAK_LIMIT - 1.0) / 20)
        run(["ffmpeg", "-v", "error", "-y", "-i", track, "-af",
             f"volume={LOUDNESS - level:.2f}dB,"
             f"alimiter=limit={limit:.4f}:attack=5:release=80:level=0",
             "-c:a", "pcm_s16le", "-ar", str(RATE), "-ac", "1", *FFMPEG_EXACT, out])
        level, peak = loudness(out)
        if peak > PEAK_LIMIT or abs(level - LOUDNESS) > 1.0:
            raise CourseError(f"{name}: came out at {level:.1f} LUFS with peaks at {peak:.1f} dBFS")
        return out

    def make(self, recipe, out):
        with tempfile.TemporaryDirectory() as tmp:
            what, argument = recipe.parts[0]
            spoken = []
            if what == "posture":
                posture = Posture(clip_path(self.source, what, argument))
                track = self.posture_track(posture, recipe.output, tmp)
            elif what == "guide":
                track = self.guide_track(Guide(clip_path(self.source, what, argument)),
                                         recipe.output, tmp)
            else:
                track, spoken = self.parts_track(recipe, tmp)
            track = self.normalised(track, recipe.output, tmp)
            if recipe.kind == "wav":
                shutil.copyfile(track, out)
            elif recipe.kind == "wma":
                run(["ffmpeg", "-v", "error", "-y", "-i", track, "-c:a", "wmav2", "-b:a", "48k",
                     *FFMPEG_EXACT, "-f", "asf", out])
            elif recipe.kind == "avi":
                self.posture_video(posture, track, tmp, out)
            else:
                self.slides(spoken, seconds(track), track, tmp, out)

    def posture_video(self, posture, track, tmp, out):
        """The figure moving through the steps, drawn frame by frame, with the sound track."""
        script = os.path.join(tmp, "frames.txt")
        width, height = FIGURE_SIZE.split("x")
        frames = round(posture.length * VIDEO_FPS)
        with open(script, "w", encoding="utf-8") as f:
            f.write(f"size {width} {height}\ntitle {posture.title}\n")
            steps = iter(posture.steps)
            step = next(steps)
            start = 0.0
            before = step.pose
            f.write(f"cue {step.cue}\n")
            for i in range(frames):
                t = (i + 0.5) / VIDEO_FPS
                while t >= start + step.seconds:
                    start += step.seconds
                    before = step.pose
                    step = next(steps)
                    f.write(f"cue {step.cue}\n")
                into = t - start
                if step.kind == "move":
                    pose, full = blend(before, step.pose, ease(into / step.seconds)), 0.0
                else:
                    pose, full = step.pose, breath(into, step.seconds)
                f.write("frame " + " ".join(f"{v:.2f}" for v in [full] + pose) + "\n")
        painter = subprocess.Popen([self.painter, script], stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        encoder = subprocess.run(
            ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24",
             "-s", FIGURE_SIZE, "-r", str(VIDEO_FPS), "-i", "-", "-i", track,
             "-c:v", "mpeg4", "-q:v", "6", "-g", str(20 * VIDEO_FPS), "-pix_fmt", "yuv420p",
             "-c:a", "pcm_s16le", *FFMPEG_EXACT, "-f", "avi", out],
            stdin=painter.stdout, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        painter.stdout.close()
        problem = painter.stderr.read().decode(errors="replace")
        if painter.wait() != 0:
            raise CourseError(f"the figure of {posture.title} could not be drawn: {problem}")
        if encoder.returncode != 0:
            raise CourseError(f"ffmpeg could not encode {posture.title}: " +
                              encoder.stderr.decode(errors="replace"))

    def slides(self, slides, duration, track, tmp, out):
        """The tour movie: each narration's title and cues while it speaks, over a band that
        fills as the movie plays."""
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
             "-f", "lavfi", "-i", f"color=c=0x2e5d4b:s=320x240:r={VIDEO_FPS}:d={length}",
             "-f", "lavfi", "-i", f"color=c=0xe8c468:s=320x6:r={VIDEO_FPS}:d={length}",
             "-i", track, "-filter_complex", graph, "-map", "[v]", "-map", "2:a",
             "-c:v", "flv1", "-q:v", "5", "-g", "100", "-c:a", "libmp3lame", "-ar",
             str(MOVIE_RATE), "-b:a", "48k", *FFMPEG_EXACT, "-f", "swf", "-shortest", out])



def contact_sheet(video, out):
    """Twelve frames of a posture video, evenly spread over it, in four rows of three."""
    if not os.path.isfile(video):
        raise CourseError(f"no video {video}: build the course first")
    probe = run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
                 video])
    every = float(probe.stdout.decode()) / 12
    run(["ffmpeg", "-v", "error", "-y", "-i", video, "-vf",
         f"fps=1/{every:.3f},scale=240:-1,tile=3x4:padding=4:margin=4",
         "-frames:v", "1", *FFMPEG_EXACT, out])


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
    parser.add_argument("--painter", help="the figure painter, draw_figure, that the build made")
    parser.add_argument("--reuse", nargs=2, metavar=("OTHER_BUILD", "OTHER_WORK"),
                        help="another build of the same sources and its work folder: its "
                        "up-to-date outputs are copied rather than made again")
    parser.add_argument("--sheet", nargs=2, metavar=("VIDEO", "PNG"),
                        help="draw a contact sheet of a built posture video (a path under "
                        "BUILD/Courses) and stop")
    parser.add_argument("source")
    parser.add_argument("build")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    work = os.path.abspath(args.work or os.path.join(build, ".course-work"))

    voice = Voice()
    try:
        if args.sheet:
            contact_sheet(os.path.join(build, "Courses", args.sheet[0]), args.sheet[1])
            return 0
        painter = os.path.abspath(args.painter) if args.painter else None
        outputs = plan(os.path.abspath(args.source), work, painter, voice)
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
        if args.reuse:
            pending = reuse(pending, *map(os.path.abspath, args.reuse), build, work, stamps)
        if not pending:
            print(f"course: all {len(outputs)} files up to date", flush=True)
            return 0
        require_tools(pending, args.painter, voice)
        os.makedirs(work, exist_ok=True)
        width = len(str(len(pending)))
        for n, o in enumerate(pending, 1):
            print(f"course: [{n:>{width}}/{len(pending)}] {o.path}", flush=True)
            put_in_place(o, o.make, build, work, stamps)
        print(f"course: built {len(pending)} of {len(outputs)} files", flush=True)
        return 0
    except CourseError as error:
        print(f"course: error: {error}", file=sys.stderr)
        return 1
    finally:
        voice.close()


if __name__ == "__main__":
    sys.exit(main())
