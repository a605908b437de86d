"""Units and defaults of the model's values, for the docstrings of the model classes.

The model's structure comes from its JSON Schema (model.schema.json); this table only adds
what a person needs beside a name: the unit of each value in the US, SI and general systems
(as the keyword file and docs/input.md give them) and the defaults of the options.
"""

# Quantity -> (US customary, SI, general)
QUANTITIES = {
    "pile_length": ("ft", "m", "L"),
    "dimension": ("in", "mm", "L"),
    "area": ("in²", "mm²", "L²"),
    "inertia": ("in⁴", "mm⁴", "L⁴"),
    "stress": ("psi", "kPa", "F/L²"),
    "force": ("lbs", "kN", "F"),
    "moment": ("in-lbs", "kN-m", "F-L"),
    "deflection": ("in", "m", "L"),
    "soil_strength": ("psf", "kPa", "F/L²"),
    "rock_strength": ("psi", "kPa", "F/L²"),
    "unit_weight": ("pcf", "kN/m³", "F/L³"),
    "subgrade": ("pci", "kN/m³", "F/L³"),
    "line_load": ("lbs/in", "kN/m", "F/L"),
    "ei": ("lbs-in²", "kN-m²", "F-L²"),
    "rotational_stiffness": ("in-lbs/rad", "kN-m/rad", "F-L/rad"),
    "movement": ("in", "mm", "L"),
    "degrees": ("degrees",) * 3,
    "radians": ("radians",) * 3,
    "percent": ("%",) * 3,
    "fraction": ("fraction",) * 3,
    "strain": ("strain",) * 3,
}

# Field name (or "Class.field" where a name means different things) -> quantity.
FIELDS = {
    "length": "pile_length", "top_depth": "pile_length", "bottom_depth": "pile_length",
    "PyModifier.depth": "pile_length", "SoilMovement.depth": "pile_length",
    "DistributedLoadPoint.depth": "deflection", "py_output_depths": "pile_length",
    "depth": "dimension", "width": "dimension", "diameter": "dimension",
    "casing_thickness": "dimension", "core_diameter": "dimension",
    "core_wall_thickness": "dimension", "wall_thickness": "dimension",
    "void_diameter": "dimension", "chamfer": "dimension", "top_width": "dimension",
    "bottom_width": "dimension", "top_diameter": "dimension", "bottom_diameter": "dimension",
    "top_wall_thickness": "dimension", "bottom_wall_thickness": "dimension",
    "flange_width": "dimension", "flange_thickness": "dimension", "web_thickness": "dimension",
    "hole_diameter": "dimension", "bar_diameter": "dimension", "cover": "dimension",
    "offset": "dimension", "Bar.x": "dimension", "Bar.y": "dimension", "Strand.x": "dimension",
    "Strand.y": "dimension", "max_aggregate_size": "dimension",
    "area": "area", "bar_area": "area", "top_area": "area", "bottom_area": "area",
    "inertia": "inertia", "top_inertia": "inertia", "bottom_inertia": "inertia",
    "strength": "stress", "tensile_strength": "stress", "yield_stress": "stress",
    "modulus": "stress", "casing_yield_stress": "stress", "casing_modulus": "stress",
    "core_yield_stress": "stress", "core_modulus": "stress", "StressStrainPoint.stress": "stress",
    "prestress_force": "force", "prestress_loss": "fraction",
    "shear": "force", "axial_thrust": "force", "axial": "force", "axial_thrusts": "force",
    "moment": "moment", "plastic_moment": "moment", "top_plastic_moment": "moment",
    "bottom_plastic_moment": "moment", "ei": "ei",
    "deflection": "deflection", "slope": "radians", "rotational_stiffness": "rotational_stiffness",
    "deflection_limit": "deflection", "tolerance": "deflection",
    "unit_weight": "unit_weight", "cohesion": "soil_strength", "k": "subgrade",
    "epsilon50": "strain", "StressStrainPoint.strain": "strain", "friction_angle": "degrees",
    "compressive_strength": "rock_strength", "rqd": "percent",
    # qu of massive rock is read where the clays have their cohesion, and so in psf (US).
    "MassiveRockSoil.compressive_strength": "soil_strength",
    "PyPoint.y": "deflection", "PyPoint.p": "line_load", "intensity": "line_load",
    "TipShearPoint.displacement": "deflection", "TipShearPoint.shear": "force",
    "movement": "movement", "ground_slope": "degrees", "pile_batter": "degrees",
}

# Defaults of values that may be left out (the engine's, as the keyword file states them);
# "Class.*" for every value of a class.
DEFAULTS = {
    "Options.lrfd": "false", "Options.stiffness_matrix": "false", "Options.tip_shear": "false",
    "Options.soil_movement": "false", "Options.py_modifiers": "false",
    "Options.stiffness_only": "false", "Options.loading": '"static"', "Options.cycles": "0",
    "Options.max_iterations": "100 (30 to 1000)",
    "Options.deflection_limit": "100 in; 2.54 m", "Options.tolerance": "1e-5 in; 2.54e-7 m",
    "Options.increments": "100 (40 to 500)", "Options.summary_only": "false",
    "Options.print_increment": "1", "Options.py_curve_output": "false",
    "Options.interaction_code": "none (no interaction diagram)",
    "k": "0: the criterion's default", "tensile_strength": "the engine's default",
    "stress_strain": "the engine's internal curve", "bars_per_bundle": "1", "offset": "0",
    "axial_thrust": "0", "LRFDLoad.shear": "0", "LRFDLoad.moment": "0", "LRFDLoad.axial": "0",
    "LoadFactors.*": "0", "ground_slope": "0", "pile_batter": "0",
    "rebar": "none (no rebar)", "core_filled": "true (false: a void core)",
    "length_study": "false (true: the study of pile-head deflection against pile length)",
}


def unit_text(class_name, field):
    """'ft | m | L' for a field of a class, or '' when the value has no unit of its own."""
    quantity = FIELDS.get(f"{class_name}.{field}", FIELDS.get(field))
    if quantity is None:
        return ""
    us, si, general = QUANTITIES[quantity]
    return us if us == si else f"{us} | {si} | {general}"


def default_text(class_name, field):
    for key in (f"{class_name}.{field}", field, f"{class_name}.*"):
        if key in DEFAULTS:
            return DEFAULTS[key]
    return ""


# What each kind of object is, for the first line of its docstring.
KINDS = {
    "soft_clay": "soft clay (Matlock)", "soft_clay_j": "soft clay (Matlock) with a user J",
    "stiff_clay_free_water": "stiff clay with free water (Reese et al.)",
    "stiff_clay_no_free_water": "stiff clay without free water",
    "stiff_clay_no_free_water_k": "stiff clay without free water, with an initial modulus k",
    "sand_reese": "sand (Reese et al.)", "api_sand": "sand (API RP-2A)",
    "liquefied_sand": "liquefied sand (Rollins et al.)", "weak_rock": "weak rock",
    "vuggy_limestone": "strong rock (vuggy limestone)",
    "massive_rock": "massive rock (Liang et al.)", "cemented_silt": "cemented c-phi silt",
    "loess": "loess", "piedmont": "Piedmont residual soil", "elastic_subgrade":
    "elastic subgrade", "user_py": "user-input p-y curves", "frozen_soil": "frozen soil",
    "elastic": "elastic section", "elastic_plastic": "elastic-plastic section",
    "user_ei": "section with user-input EI against moment",
}
