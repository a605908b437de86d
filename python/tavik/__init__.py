"""Tavik from Python: lateral analysis of single piles and drilled shafts by the p-y method.

    import tavik
    result = tavik.run("examples/drilled_shaft_clay_over_sand.inp", out_dir="results")
    result.end, result.status, result.warnings   # how it ended
    result.summary                               # one row per load case
    result.load_cases[0].nodes                   # deflection, moment, ... along the pile

    study = tavik.sweep(template_text, {"LENGTH": [20.0, 25.0, 30.0]})

    model = tavik.read_input("examples/drilled_shaft_clay_over_sand.inp")   # the model as objects
    model.soil_layers[0].top.cohesion *= 1.2
    model.run().summary
    study = tavik.sweep(model, lambda m, row: setattr(m, "pile_length", row["L"]),
                        {"L": [40.0, 50.0]})

Tables are pandas DataFrames when pandas is importable, else dicts of numpy arrays. The
engine runs with the interpreter lock released: Python threads run analyses in parallel.
"""

from . import _core
from ._run import LoadCase, RunResult, run
from ._tables import HAVE_PANDAS
from .model import CLASSES as _MODEL_CLASSES
from .model import Model, ModelError, Problem, check_input, read_input
from .model_sweep import sweep
from .parametric import combinations, fill, placeholders

# The classes of the model's objects (DrilledShaft, SoftClay, ShearAndMoment, ...).
globals().update(_MODEL_CLASSES)

__version__ = _core.version()

__all__ = ["run", "sweep", "RunResult", "LoadCase", "placeholders", "fill", "combinations",
           "HAVE_PANDAS", "__version__", "Model", "ModelError", "Problem", "read_input",
           "check_input", *_MODEL_CLASSES]
