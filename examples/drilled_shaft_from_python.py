"""The bundled drilled shaft (examples/drilled_shaft_clay_over_sand.inp) built in Python.

A 36 in drilled shaft, 50 ft long, in soft clay over sand, under two static free-head load
cases. US customary units: lengths along the pile in ft, section dimensions in in, stresses
of materials in psi, soil strength in psf, unit weights in pcf, forces in lbs.

    PYTHONPATH=build/python /usr/bin/python3 examples/drilled_shaft_from_python.py [OUT_DIR]
"""

import sys

import tavik


def drilled_shaft():
    """The model of the example, value for value."""
    return tavik.Model(
        units="US",
        title=["Drilled shaft in soft clay over sand (US customary units)",
               "36 in diameter shaft, 50 ft long, f'c = 4000 psi, 12 #9 bars (Grade 60) "
               "with 3 in cover.",
               "Soft clay (Matlock) from 0 to 15 ft over sand (Reese et al.) from 15 to 60 ft.",
               "Two static load cases of type 1: 20 kips shear; 80 kips shear with 300 kips "
               "axial thrust.",
               "Free head, zero applied moment."],
        options=tavik.Options(loading="static", print_increment=2),
        sections=[tavik.DrilledShaft(
            length=50.0, diameter=36.0,
            concrete=tavik.Concrete(strength=4000.0, max_aggregate_size=0.75),
            rebar=tavik.RebarCircle(yield_stress=60000.0, modulus=29.0e6, bundles=12,
                                    bar_diameter=1.128, bar_area=1.0, cover=3.0))],  # 12 #9
        soil_layers=[
            tavik.SoftClay(
                top_depth=0.0, bottom_depth=15.0,
                top=tavik.SoftClaySoil(unit_weight=50.0, cohesion=400.0, epsilon50=0.01),
                bottom=tavik.SoftClaySoil(unit_weight=50.0, cohesion=600.0, epsilon50=0.007)),
            tavik.SandReese(  # k = 0: the criterion's default subgrade modulus
                top_depth=15.0, bottom_depth=60.0,
                top=tavik.SandReeseSoil(unit_weight=62.6, friction_angle=34.0, k=0.0),
                bottom=tavik.SandReeseSoil(unit_weight=62.6, friction_angle=36.0, k=0.0)),
        ],
        load_cases=[
            tavik.ShearAndMoment(shear=20000.0, moment=0.0),
            tavik.ShearAndMoment(shear=80000.0, moment=0.0, axial_thrust=300000.0),
        ],
    )


if __name__ == "__main__":
    model = drilled_shaft()
    result = model.run(out_dir=sys.argv[1] if len(sys.argv) > 1 else None,
                       name="drilled_shaft_from_python")
    print(result)
    print(result.summary)
