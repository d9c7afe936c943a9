"""Lays out a program folder for the end-to-end run: the built program, its plugins, help and
course, with every sound and film of the course replaced by a one-second one of the same kind,
so the program plays its whole playlist in seconds.

    program_folder.py <build folder> <new program folder>
"""

import shutil
import subprocess
import sys
from pathlib import Path

# ffmpeg's way of making one second of each kind the course holds.
SHORT_MEDIA = {
    ".wav": ["-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "pcm_s16le", "-f", "wav"],
    ".wma": ["-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "wmav2", "-f", "asf"],
    ".mp3": ["-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "libmp3lame", "-f", "mp3"],
    ".avi": ["-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=1",
             "-f", "lavfi", "-i", "sine=frequency=440:duration=1",
             "-c:v", "mpeg4", "-c:a", "pcm_s16le", "-shortest", "-f", "avi"],
}


# The ready-made sessions' last sound: the flows stop a session while it plays, which one second
# leaves too little time for on a busy machine.
LONGER = {"OM_5min.wav": 10}


def recipe_for(media):
    recipe = SHORT_MEDIA.get(media.suffix.lower())
    seconds = LONGER.get(media.name)
    if recipe and seconds:
        recipe = [part.replace("duration=1", f"duration={seconds}") for part in recipe]
    return recipe


def main(build, program):
    build, program = Path(build), Path(program)
    program.mkdir(parents=True)
    shutil.copy2(build / "pravanta", program)
    for plugin in build.glob("libpravanta_*.so"):
        shutil.copy2(plugin, program)
    for helper in build.glob("pravanta_*"):
        if helper.is_file() and helper.stat().st_mode & 0o111:
            shutil.copy2(helper, program)
    shutil.copy2(build / "help.chm", program)
    if (build / "translations").is_dir():
        shutil.copytree(build / "translations", program / "translations")
    # The course's media are not copied (the posture videos and sessions last as long as the
    # program says, two hours of sound in all): each is made anew, short, where it would be.
    shutil.copytree(build / "Courses", program / "Courses",
                    ignore=lambda folder, names: [n for n in names if recipe_for(Path(n))])
    for media in (build / "Courses").rglob("*"):
        recipe = recipe_for(media)
        if recipe:
            short = program / media.relative_to(build)
            subprocess.run(["ffmpeg", "-v", "error", "-y", *recipe, str(short)], check=True)


if __name__ == "__main__":
    main(*sys.argv[1:3])
