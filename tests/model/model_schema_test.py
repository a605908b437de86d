#!/usr/bin/python3
"""The JSON Schema of the model (docs/model.schema.json) and the converter agree.

Every model the converter writes (the bundled examples, the end-to-end cases and the
round-trip inputs in the three units systems) is valid under the schema; each fault of a
table of faults (unknown key, missing required value, word not in the list, value out of
range, table too long) is refused by both the schema and `tavik convert`.

Usage: model_schema_test.py TAVIK_PROGRAM SOURCE_DIR
"""
import copy
import json
import pathlib
import subprocess
import sys
import tempfile

import jsonschema

tavik, source = sys.argv[1], pathlib.Path(sys.argv[2])
schema = json.loads((source / "docs/model.schema.json").read_text())
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
failures = []


def convert(path_in, path_out):
    return subprocess.run([tavik, "convert", str(path_in), "-o", str(path_out)],
                          capture_output=True, text=True)


with tempfile.TemporaryDirectory() as scratch:
    scratch = pathlib.Path(scratch)
    inputs = sorted(source.glob("examples/*.inp")) + sorted(source.glob("tests/cases/*.inp"))
    for path in sorted(source.glob("tests/model/inputs/*.inp")):
        text = path.read_text()
        for units in ("USCS", "SI", "GENERAL"):
            variant = scratch / f"{path.stem}_{units}.inp"
            variant.write_text(text.replace("Units USCS", f"Units {units}", 1))
            inputs.append(variant)
    models = {}
    for path in inputs:
        out = scratch / (path.stem + ".json")
        if convert(path, out).returncode != 0:
            continue  # an input the readers refuse (tests/cases/user_py_bad_curve.inp)
        model = json.loads(out.read_text())
        models[path.stem] = model
        for error in validator.iter_errors(model):
            failures.append(f"{path.name}: {list(error.absolute_path)}: {error.message}")
    if len(models) < 20:
        failures.append(f"only {len(models)} models converted")

    example = models["drilled_shaft_clay_over_sand"]
    faults = {
        "unknown key": lambda m: m["soil_layers"][0]["top"].update(cohesoin=1.0),
        "missing required value": lambda m: m["sections"][0].pop("diameter"),
        "word not in the list": lambda m: m["load_cases"][0].update(head_condition="free"),
        "unknown criterion": lambda m: m["soil_layers"][1].update(criterion="sand"),
        "friction angle above 90": lambda m: m["soil_layers"][1]["top"].update(friction_angle=95.0),
        "table too long": lambda m: m["title"].extend(["x"] * 5),
        "text for a number": lambda m: m["sections"][0].update(length="50"),
        "unknown top-level key": lambda m: m.update(pile_length=50.0),
        "options without units": lambda m: m.pop("units"),
    }
    for what, edit in faults.items():
        model = copy.deepcopy(example)
        edit(model)
        if validator.is_valid(model):
            failures.append(f"{what}: the schema accepts it")
        path = scratch / "fault.json"
        path.write_text(json.dumps(model))
        if convert(path, scratch / "fault.inp").returncode != 1:
            failures.append(f"{what}: tavik convert accepts it")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
