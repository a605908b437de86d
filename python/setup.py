"""Builds the compiled module of the Python package with the repository's CMake project.

The package's pure-Python sources are python/tavik/; the module `_core` is built from the
engine's sources one folder up (the repository root), so the package installs from a
checkout: `pip install --no-build-isolation ./python`. TAVIK_SOURCE_DIR names the
repository when the package folder was copied away from it; TAVIK_BUILD_DIR names an
existing, configured CMake build tree of the repository to build the module in (the test run
reuses its Release build); without it, a tree of its own under the setuptools build folder.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

PACKAGE_DIR = pathlib.Path(__file__).resolve().parent
SOURCE_DIR = pathlib.Path(os.environ.get("TAVIK_SOURCE_DIR", PACKAGE_DIR.parent)).resolve()


def engine_version():
    text = (SOURCE_DIR / "CMakeLists.txt").read_text()
    return re.search(r"project\(tavik VERSION ([0-9.]+)", text).group(1)


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        if not (SOURCE_DIR / "src").is_dir():
            raise RuntimeError("the engine's sources are not beside python/: install from a "
                               "checkout of the repository (pip install ./python)")
        build_dir = os.environ.get("TAVIK_BUILD_DIR")
        jobs = str(os.cpu_count() or 1)
        if build_dir:
            build_dir = pathlib.Path(build_dir).resolve()
        else:
            build_dir = pathlib.Path(self.build_temp).resolve() / "cmake"
            subprocess.run(["cmake", "-S", str(SOURCE_DIR), "-B", str(build_dir),
                            "-DCMAKE_BUILD_TYPE=Release", "-DTAVIK_TESTS=OFF",
                            "-DTAVIK_BENCH=OFF", "-DTAVIK_PYTHON=ON",
                            f"-DPython3_EXECUTABLE={sys.executable}"], check=True)
        subprocess.run(["cmake", "--build", str(build_dir), "--target", "tavik_python",
                        "-j", jobs], check=True)
        built = sorted((build_dir / "python" / "tavik").glob("_core*.so"))
        if not built:
            raise RuntimeError(f"the module _core was not built in {build_dir}")
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built[0], target)
        # The model's JSON Schema, from which the package makes its model classes.
        shutil.copyfile(build_dir / "python" / "tavik" / "model.schema.json",
                        target.parent / "model.schema.json")


setup(version=engine_version(),
      ext_modules=[CMakeExtension("tavik._core")],
      cmdclass={"build_ext": CMakeBuild})
