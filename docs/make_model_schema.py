#!/usr/bin/python3
"""Writes docs/model.schema.json, the JSON Schema of the Tavik JSON model.

The names and layouts follow src/model/model_fields.* (the converter); the test
tests/model/model_schema_test.py checks that the schema and the converter agree on every
bundled input and on models with faults. Run from the repository root after changing either:
    /usr/bin/python3 docs/make_model_schema.py
"""
import json

NUM = {"type": "number"}
INT = {"type": "integer"}
BOOL = {"type": "boolean"}


def obj(required, optional=None, title=None):
    props = dict(required)
    props.update(optional or {})
    out = {"type": "object", "properties": props, "required": list(required),
           "additionalProperties": False}
    if title:
        out["title"] = title
    return out


def table(item, limit):
    return {"type": "array", "items": item, "maxItems": limit}


def points(limit, *names):
    return table(obj({n: NUM for n in names}), limit)


def nums(*names):
    return {n: NUM for n in names}


SECTION_FIELDS = {
    "rectangular_concrete": ["length", "depth", "width"],
    "drilled_shaft": ["length", "diameter"],
    "cased_shaft": ["length", "diameter", "casing_thickness", "casing_yield_stress", "casing_modulus"],
    "cased_shaft_with_core": ["length", "diameter", "casing_thickness", "casing_yield_stress",
                              "casing_modulus", "core_diameter", "core_wall_thickness",
                              "core_yield_stress", "core_modulus"],
    "steel_pipe": ["length", "diameter", "wall_thickness", "yield_stress", "modulus"],
    "circular_prestressed": ["length", "diameter"],
    "circular_hollow_prestressed": ["length", "diameter", "void_diameter"],
    "square_prestressed": ["length", "width", "chamfer"],
    "square_hollow_prestressed": ["length", "width", "void_diameter", "chamfer"],
    "octagonal_prestressed": ["length", "width"],
    "octagonal_hollow_prestressed": ["length", "width", "void_diameter"],
    "user_ei": ["length", "diameter"],
    "micropile": ["length"],
}
CONCRETE_TYPES = ["rectangular_concrete", "drilled_shaft", "cased_shaft", "cased_shaft_with_core"]
PRESTRESSED = ["circular_prestressed", "circular_hollow_prestressed", "square_prestressed",
               "square_hollow_prestressed", "octagonal_prestressed", "octagonal_hollow_prestressed"]

ELASTIC_SHAPES = {
    "rectangular": ["top_width", "bottom_width", "top_depth", "bottom_depth", "top_area",
                    "bottom_area", "top_inertia", "bottom_inertia"],
    "circular": ["top_diameter", "bottom_diameter", "top_area", "bottom_area", "top_inertia",
                 "bottom_inertia"],
    "pipe": ["top_diameter", "bottom_diameter", "top_wall_thickness", "bottom_wall_thickness",
             "top_area", "bottom_area", "top_inertia", "bottom_inertia"],
    "strong_h": ["flange_width", "depth", "flange_thickness", "web_thickness", "area", "inertia"],
    "weak_h": ["flange_width", "depth", "flange_thickness", "web_thickness", "area", "inertia"],
    "embedded_pole": ["top_diameter", "bottom_diameter", "top_area", "bottom_area", "top_inertia",
                      "bottom_inertia", "hole_diameter"],
}

CONCRETE = obj(nums("strength", "max_aggregate_size"),
               {"tensile_strength": NUM, "stress_strain": points(100, "strain", "stress")},
               "concrete")
REBAR = {"oneOf": [
    obj({"arrangement": {"const": "circle"}, **nums("yield_stress", "modulus"), "bundles": INT,
         **nums("bar_diameter", "bar_area", "cover")},
        {"bars_per_bundle": {"enum": [1, 2, 3]}, "offset": NUM}, "bars on a circle"),
    obj({"arrangement": {"const": "bars"}, **nums("yield_stress", "modulus"),
         "bars": table(obj(nums("diameter", "area", "x", "y"), {"index": INT}), 300)},
        title="bars one by one"),
]}
STRANDS = {"oneOf": [
    obj({"placement": {"const": "auto"}, "strand_type": INT, "strand_size": INT, "count": INT,
         **nums("prestress_force", "prestress_loss", "cover"),
         "pattern": {"enum": ["circle", "square_1", "square_2"]}}, title="autopositioned"),
    obj({"placement": {"const": "manual"}, "strand_type": INT,
         **nums("prestress_force", "prestress_loss"),
         "strands": table(obj({"size": INT, "x": NUM, "y": NUM}), 300)}, title="manual"),
]}


def sections():
    variants = []
    for name, fields in SECTION_FIELDS.items():
        required = {"type": {"const": name}, **nums(*fields)}
        optional = {}
        if name in CONCRETE_TYPES or name in PRESTRESSED:
            required["concrete"] = CONCRETE
        if name in CONCRETE_TYPES:
            optional["rebar"] = REBAR
        if name == "cased_shaft_with_core":
            optional["core_filled"] = BOOL
        if name in PRESTRESSED:
            required["strands"] = STRANDS
        if name == "user_ei":
            required["ei_curves"] = table(obj({"axial_thrust": NUM,
                                               "points": points(150, "moment", "ei")}), 100)
        variants.append(obj(required, optional, name))
    for plastic in (False, True):
        kind = "elastic_plastic" if plastic else "elastic"
        for shape, fields in ELASTIC_SHAPES.items():
            moments = []
            if plastic:
                moments = (["plastic_moment"] if shape.endswith("_h")
                           else ["top_plastic_moment", "bottom_plastic_moment"])
            required = {"type": {"const": kind}, "length": NUM, "shape": {"const": shape},
                        **nums("modulus", *moments, *fields)}
            variants.append(obj(required, title=f"{kind}, {shape}"))
    return {"oneOf": variants}


# Criterion: the values of its top and bottom property lines (JSON names).
CRITERIA = {
    "soft_clay": ["unit_weight", "cohesion", "epsilon50"],
    "stiff_clay_free_water": ["unit_weight", "cohesion", "epsilon50", "k"],
    "stiff_clay_no_free_water": ["unit_weight", "cohesion", "epsilon50"],
    "stiff_clay_no_free_water_k": ["unit_weight", "cohesion", "epsilon50", "k"],
    "sand_reese": ["unit_weight", "friction_angle", "k"],
    "api_sand": ["unit_weight", "friction_angle", "k"],
    "liquefied_sand": ["unit_weight"],
    "weak_rock": ["unit_weight", "compressive_strength", "rock_mass_modulus", "rqd", "krm"],
    "vuggy_limestone": ["unit_weight", "compressive_strength"],
    "piedmont": ["unit_weight", "test", "n60", "cone_tip_resistance", "dilatometer_modulus",
                 "pressuremeter_modulus"],
    "cemented_silt": ["unit_weight", "cohesion", "friction_angle", "k", "epsilon50"],
    "loess": ["unit_weight", "cone_tip_resistance"],
    "elastic_subgrade": ["unit_weight", "subgrade_modulus"],
    "user_py": ["unit_weight", "py_curve"],
    "soft_clay_j": ["unit_weight", "cohesion", "epsilon50", "j"],
    "massive_rock": ["unit_weight", "compressive_strength", "intact_rock_modulus"],
    "frozen_soil": [],
}


def soil_value(name):
    if name == "test":
        return {"enum": ["SPT", "CPT", "DMT", "PMT"]}
    if name == "friction_angle":
        return {"type": "number", "minimum": 0, "maximum": 90}
    if name == "py_curve":
        return {"type": "array", "items": obj(nums("y", "p")), "minItems": 2, "maxItems": 30}
    return NUM


def layers():
    variants = []
    for name, values in CRITERIA.items():
        required = {"criterion": {"const": name}, **nums("top_depth", "bottom_depth")}
        if values:
            point = obj({v: soil_value(v) for v in values})
            required["top"] = point
            required["bottom"] = point
        variants.append(obj(required, title=name))
    return {"oneOf": variants}


HEADS = {
    "shear_and_moment": ("shear", "moment"),
    "shear_and_slope": ("shear", "slope"),
    "shear_and_rotational_stiffness": ("shear", "rotational_stiffness"),
    "deflection_and_moment": ("deflection", "moment"),
    "deflection_and_slope": ("deflection", "slope"),
}
LRFD_KINDS = ["DL", "LL", "EQ", "IM", "Wind", "Watr", "Ice", "Soil", "Roof", "Rain", "Snow",
              "Temp", "Spec"]

OPTIONS = obj({}, {
    "lrfd": BOOL, "stiffness_matrix": BOOL, "tip_shear": BOOL, "soil_movement": BOOL,
    "py_modifiers": BOOL, "stiffness_only": BOOL,
    "loading": {"enum": ["static", "cyclic"]}, "cycles": NUM,
    "max_iterations": INT, "deflection_limit": NUM, "tolerance": NUM, "increments": INT,
    "summary_only": BOOL, "print_increment": INT, "py_curve_output": BOOL,
    "interaction_code": {"enum": ["AASHTO", "ACI318", "Eurocode2"]},
}, "options")

SCHEMA = {
    "$schema": "https://json-schema.org/draft/2020-12/schema",
    "$id": "https://tavik.example/model.schema.json",
    "title": "Tavik model",
    "description": "A laterally loaded pile: every value in the input units of `units` "
                   "(see docs/model.md and docs/input.md).",
    "type": "object",
    "additionalProperties": False,
    "dependentRequired": {"options": ["units"]},
    "properties": {
        "units": {"enum": ["US", "SI", "general"]},
        "title": {"type": "array", "maxItems": 5,
                  "items": {"type": "string", "maxLength": 256, "pattern": "^[^\\r\\n]*$"}},
        "options": OPTIONS,
        "sections": table(sections(), 20),
        "axial_thrusts": table(NUM, 100),
        "soil_layers": table(layers(), 40),
        "tip_shear": points(50, "displacement", "shear"),
        "ground_slope": NUM,
        "pile_batter": NUM,
        "py_modifiers": points(80, "depth", "p_multiplier", "y_multiplier"),
        "lrfd_loads": table(obj({"kind": {"enum": LRFD_KINDS}},
                                {**nums("shear", "moment", "axial"),
                                 "distributed_load": points(100, "depth", "intensity")}), 100),
        "lrfd_combinations": table(obj({"load_factors": obj({}, nums(*LRFD_KINDS)),
                                        **nums("flexure_resistance_factor",
                                               "shear_resistance_factor")},
                                       {"name": {"type": "string", "maxLength": 256}}), 100),
        "load_cases": table({"oneOf": [
            obj({"head_condition": {"const": h}, first: NUM, second: NUM},
                {"axial_thrust": NUM, "length_study": BOOL}, h)
            for h, (first, second) in HEADS.items()]}, 100),
        "distributed_load": points(50, "depth", "intensity"),
        "soil_movements": points(100, "depth", "movement"),
        "py_output_depths": table(NUM, 100),
    },
}

if __name__ == "__main__":
    with open("docs/model.schema.json", "w") as out:
        json.dump(SCHEMA, out, indent=1)
        out.write("\n")
