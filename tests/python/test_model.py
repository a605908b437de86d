"""The model as Python objects: keyword input and JSON models read into tavik.Model and
written back without loss, every kind of fault raising ModelError with its path or line,
edits that change the analysis as an engineer expects, and the drilled-shaft example built
from scratch equal to the bundled input.

Run by CTest against the installed package (tests/python/test_installed_package.sh); by hand
with PYTHONPATH=build/python /usr/bin/python3 -m unittest tests/python/test_model.py.
"""

import json
import os
import pathlib
import runpy
import tempfile
import unittest

import tavik

SOURCE = pathlib.Path(os.environ.get("TAVIK_SOURCE_DIR",
                                     pathlib.Path(__file__).resolve().parents[2]))
SHAFT = SOURCE / "examples" / "drilled_shaft_clay_over_sand.inp"


def inputs_that_read():
    """Every bundled example and test case the readers take (a few cases are faulty on purpose)."""
    paths = sorted((SOURCE / "examples").glob("*.inp")) + sorted(
        (SOURCE / "tests" / "cases").glob("*.inp")) + sorted(
        (SOURCE / "tests" / "model" / "inputs").glob("*.inp"))
    for path in paths:
        try:
            yield path, tavik.read_input(path)
        except tavik.ModelError:
            continue


def plot_text(result):
    with open(result.files["plot"]) as f:
        return f.read()


def scratch(test):
    folder = tempfile.TemporaryDirectory()
    test.addCleanup(folder.cleanup)
    return pathlib.Path(folder.name)


class RoundTripTest(unittest.TestCase):
    def test_keyword_and_json_round_trips_are_lossless(self):
        count = 0
        for path, model in inputs_that_read():
            count += 1
            with self.subTest(input=path.name):
                # JSON -> Model -> JSON is the engine's JSON, key for key and in order.
                engine_json, problems = tavik._core.keyword_to_json(path.read_text("latin-1"))
                self.assertEqual(problems, [])
                self.assertEqual(json.loads(model.to_json()), json.loads(engine_json))
                self.assertEqual(list(model.to_dict()), list(json.loads(engine_json)))
                self.assertEqual(tavik.Model.from_json(model.to_json()), model)
                # Keyword -> Model -> keyword reads back to the same model.
                self.assertEqual(tavik.read_input(model.to_input()), model)
        self.assertGreater(count, 20)

    def test_a_model_runs_to_the_plot_file_of_its_input(self):
        out = scratch(self)
        for name in ("drilled_shaft_clay_over_sand", "elastic_pile_stiff_clay_si",
                     "prestressed_square_pile_sand"):
            with self.subTest(example=name):
                path = SOURCE / "examples" / (name + ".inp")
                direct = tavik.run(path, out_dir=out / "direct")
                through = tavik.read_input(path).run(out_dir=out / "model", name=name)
                self.assertEqual(through.end, direct.end)
                self.assertEqual(plot_text(through), plot_text(direct))

    def test_copy_is_independent(self):
        model = tavik.read_input(SHAFT)
        twin = model.copy()
        twin.soil_layers[0].top.cohesion = 1.0
        twin.load_cases.append(tavik.ShearAndMoment(shear=1.0, moment=0.0))
        self.assertEqual(model.soil_layers[0].top.cohesion, 400.0)
        self.assertEqual(len(model.load_cases), 2)
        self.assertNotEqual(twin, model)


class FaultTest(unittest.TestCase):
    def test_faults_of_a_json_model_name_their_path(self):
        base = json.loads(tavik.read_input(SHAFT).to_json())

        def edited(change):
            data = json.loads(json.dumps(base))
            change(data)
            return data

        layer = ("soil_layers[1].bottom.friction_angle", lambda d: d["soil_layers"][1]["bottom"])
        cases = [
            ("wrong type", layer[0],
             edited(lambda d: layer[1](d).update(friction_angle="thirty"))),
            ("unknown key", "soil_layers[1].bottom.friction_angel",
             edited(lambda d: layer[1](d).update(friction_angel=36.0))),
            ("missing value", "sections[0].diameter",
             edited(lambda d: d["sections"][0].pop("diameter"))),
            ("word not in its list", "load_cases[0].head_condition",
             edited(lambda d: d["load_cases"][0].update(head_condition="shear_only"))),
            ("table too long", "soil_layers",
             edited(lambda d: d["soil_layers"].extend(d["soil_layers"][:1] * 40))),
        ]
        for what, path, data in cases:
            with self.subTest(what):
                with self.assertRaises(tavik.ModelError) as raised:
                    tavik.Model.from_json(data)
                self.assertEqual(raised.exception.path, path, str(raised.exception))
                self.assertEqual(raised.exception.number, 0)

    def test_every_fault_is_reported_at_once(self):
        data = json.loads(tavik.read_input(SHAFT).to_json())
        data["sections"][0]["diameter"] = "wide"
        data["load_cases"][1]["shaer"] = 1.0
        with self.assertRaises(tavik.ModelError) as raised:
            tavik.Model.from_json(json.dumps(data))
        self.assertEqual([p.path for p in raised.exception.problems],
                         ["sections[0].diameter", "load_cases[1].shaer"])

    def test_edits_are_checked_as_they_are_made(self):
        model = tavik.read_input(SHAFT)
        layer = model.soil_layers[1]
        cases = [
            (lambda: setattr(layer.bottom, "friction_angle", "36"),
             "soil_layers[1].bottom.friction_angle"),
            (lambda: setattr(layer.bottom, "friction_angel", 36.0),
             "soil_layers[1].bottom.friction_angel"),
            (lambda: setattr(model.options, "loading", "dynamic"), "options.loading"),
            (lambda: setattr(model.options, "max_iterations", 10.5), "options.max_iterations"),
            (lambda: setattr(model.sections[0], "concrete", tavik.SoftClaySoil()),
             "sections[0].concrete"),
            (lambda: model.load_cases.append({"head_condition": "shear_only"}),
             "load_cases[2].head_condition"),
            (lambda: model.sections.append({"type": "elastic", "shape": "oval"}),
             "sections[1].shape"),
            (lambda: model.soil_layers.extend([layer.copy()] * 39), "soil_layers"),
            (lambda: setattr(model.sections[0], "diameter", None), "sections[0].diameter"),
        ]
        for change, path in cases:
            with self.subTest(path=path):
                with self.assertRaises(tavik.ModelError) as raised:
                    change()
                self.assertEqual(raised.exception.path, path)
        # A value read that the schema does not define is an AttributeError, as in Python.
        with self.assertRaises(AttributeError):
            model.soil_layers[0].top.friction_angle
        self.assertEqual(model, tavik.read_input(SHAFT))  # nothing was changed by a refusal

    def test_paths_follow_the_items_of_a_table(self):
        model = tavik.read_input(SHAFT)
        sand = model.soil_layers[1]
        del model.soil_layers[0]
        model.soil_layers.insert(-1, tavik.FrozenSoil(top_depth=0.0, bottom_depth=15.0))
        # The sand is now the second layer again, behind the frozen soil put before it.
        self.assertIs(model.soil_layers[1], sand)
        with self.assertRaises(tavik.ModelError) as raised:
            sand.top.friction_angle = "steep"
        self.assertEqual(raised.exception.path, "soil_layers[1].top.friction_angle")
        # An object put in two places is copied: editing one place leaves the other.
        model.soil_layers.append(sand)
        model.soil_layers[2].top.friction_angle = 30.0
        self.assertEqual(sand.top.friction_angle, 34.0)
        # A value that may be left out is removed with del (or by setting None).
        del model.load_cases
        model.options.interaction_code = None
        self.assertNotIn("load_cases", model.to_dict())
        self.assertNotIn("interaction_code", model.to_dict()["options"])

    def test_the_engine_judges_ranges_and_the_whole_input(self):
        model = tavik.read_input(SHAFT)
        model.soil_layers[1].bottom.friction_angle = 95.0
        self.assertEqual([p.path for p in model.check()], ["soil_layers[1].bottom.friction_angle"])
        with self.assertRaises(tavik.ModelError) as raised:
            model.run()
        self.assertEqual(raised.exception.path, "soil_layers[1].bottom.friction_angle")
        # An iteration limit below 30: the engine's reader refuses it with its error number.
        model = tavik.read_input(SHAFT)
        model.options.max_iterations = 10
        (problem,) = model.check()
        self.assertEqual((problem.path, problem.number), ("options.max_iterations", 195))
        # The pile below the soil profile (60 ft): a check of the whole input.
        model = tavik.read_input(SHAFT)
        model.pile_length = 70.0
        self.assertEqual([p.path for p in model.check()], ["soil_layers"])

    def test_keyword_faults_carry_number_code_and_line(self):
        text = SHAFT.read_text().replace("5 15.0 60.0", "5 15.0 10.0")
        with self.assertRaises(tavik.ModelError) as raised:
            tavik.read_input(text)
        fault = raised.exception
        self.assertEqual(fault.number, 147)  # a layer whose top is not above its bottom
        self.assertTrue(fault.code.startswith("INP"))
        self.assertEqual(text.splitlines()[fault.line - 1], "5 15.0 10.0")
        # check_input lists every problem with its line, warnings among them.
        text = SHAFT.read_text().replace("62.6 34.0 0.0", "62.6 34,5 0.0")
        (warning,) = tavik.check_input(text)
        self.assertTrue(warning.warning)
        self.assertEqual(text.splitlines()[warning.line - 1], "62.6 34,5 0.0")
        # A value the readers take but the JSON model refuses: a warning, then an error with
        # its path when the model is written back.
        text = SHAFT.read_text().replace("62.6 36.0 0.0", "62.6 95.0 0.0")
        with self.assertWarnsRegex(UserWarning, "soil_layers.1..bottom.friction_angle"):
            model = tavik.read_input(text)
        with self.assertRaises(tavik.ModelError) as raised:
            model.to_input()
        self.assertEqual(raised.exception.path, "soil_layers[1].bottom.friction_angle")


class FromScratchTest(unittest.TestCase):
    def test_the_drilled_shaft_built_in_python_equals_the_bundled_input(self):
        script = SOURCE / "examples" / "drilled_shaft_from_python.py"
        model = runpy.run_path(str(script), run_name="example")["drilled_shaft"]()
        self.assertEqual(model.check(), [])
        # Read back by the engine, it is the bundled input's model, value for value (the
        # options left out take the engine's defaults, as the bundled file states them).
        self.assertEqual(tavik.read_input(model.to_input()), tavik.read_input(SHAFT))
        out = scratch(self)
        built = model.run(out_dir=out / "python")
        bundled = tavik.run(SHAFT, out_dir=out / "bundled")
        self.assertEqual(built.end, "normal")
        self.assertEqual(plot_text(built), plot_text(bundled))


class EditingTest(unittest.TestCase):
    def test_edits_change_the_analysis_as_expected(self):
        base = tavik.read_input(SHAFT)
        head = base.run().summary["head_deflection"]

        stiffer = base.copy()  # twice the undrained strength of the clay
        for layer in stiffer.soil_layers:
            if isinstance(layer, tavik.SoftClay):
                layer.top.cohesion *= 2
                layer.bottom.cohesion *= 2
        harder = base.copy()  # twice the load of each case
        for case in harder.load_cases:
            case.shear *= 2
        for model, smaller in ((stiffer, True), (harder, False)):
            edited = model.run().summary["head_deflection"]
            for before, after in zip(head, edited):
                self.assertLess(after, before) if smaller else self.assertGreater(after, before)

    def test_a_sweep_of_a_model_equals_its_single_runs(self):
        model = tavik.read_input(SHAFT)

        def vary(copy, row):
            copy.pile_length = row["length"]
            copy.load_cases[1].axial_thrust = row["thrust"]

        rows = [{"length": 45.0, "thrust": 300000.0}, {"length": 50.0, "thrust": 0.0},
                {"length": 70.0, "thrust": 0.0}]  # 70 ft reaches below the soil (60 ft)
        table = tavik.sweep(model, vary, rows, threads=2)
        self.assertEqual(list(table["status"]), ["normal"] * 4 + ["input_error"])
        self.assertEqual(table.iloc[-1]["return_value"], 118)
        for row in rows[:2]:
            single = model.copy()
            vary(single, row)
            expected = single.run().summary
            got = table[(table["length"] == row["length"]) & (table["thrust"] == row["thrust"])]
            for column in ("head_deflection", "max_moment", "max_shear"):
                self.assertEqual(list(got[column]), list(expected[column]))
        self.assertEqual(model, tavik.read_input(SHAFT))  # the model itself is not edited
        # A row whose model the readers refuse names the row and the path.
        with self.assertRaisesRegex(tavik.ModelError, r"sweep row 1: \{'phi': 95.0\}"):
            tavik.sweep(model, lambda m, row: setattr(m.soil_layers[1].top, "friction_angle",
                                                      row["phi"]), {"phi": [30.0, 95.0]})

    def test_pile_length_is_the_sum_of_the_sections(self):
        model = tavik.read_input(SOURCE / "tests" / "cases" / "elastic_section_over_shaft.inp")
        lengths = [s.length for s in model.sections]
        self.assertEqual(model.pile_length, sum(lengths))
        model.pile_length = sum(lengths) + 5.0
        self.assertEqual([s.length for s in model.sections], lengths[:-1] + [lengths[-1] + 5.0])
        with self.assertRaises(tavik.ModelError):
            model.pile_length = sum(lengths[:-1])


class DisplayTest(unittest.TestCase):
    def test_plot_and_notebook_display(self):
        import matplotlib

        matplotlib.use("Agg")
        model = tavik.read_input(SHAFT)
        model.options.py_curve_output = True
        model.py_output_depths = [3.0, 20.0]
        result = model.run()
        figure = result.plot()
        # Four profiles against depth, the p-y curves, the moment-curvature curves.
        self.assertEqual(len(figure.axes), 6)
        moment = figure.axes[1]
        self.assertEqual(len(moment.lines), 2 + 1)  # a line per load case and the zero line
        depth_ft = moment.lines[1].get_ydata()
        self.assertAlmostEqual(max(depth_ft), 50.0)  # the 50 ft shaft, shown in ft
        # Moment in kip-ft: the summary's maximum (in-lbs) / 12000.
        self.assertAlmostEqual(max(abs(moment.lines[1].get_xdata())),
                               abs(result.summary["max_moment"][1]) / 12000.0)
        self.assertEqual(len(figure.axes[4].lines), 2)  # one p-y curve per depth
        page = result._repr_html_()
        self.assertIn("normal", page)
        self.assertIn(f"{result.summary['head_deflection'][1]:.6g}", page)
        failed = tavik.run((SOURCE / "tests" / "cases" / "user_py_bad_curve.inp").read_text())
        self.assertIn("INP00092", failed._repr_html_())
        with self.assertRaises(ValueError):
            failed.plot()


if __name__ == "__main__":
    unittest.main()
