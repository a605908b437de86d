"""How a RunResult shows itself: result.plot() (matplotlib) and the notebook display."""

import html

import numpy as np

# The results are in the engine's units: US customary runs in inches and pounds (depths
# too), the section tables in kips and inches. The figures show US results as an engineer
# reads them: depth in ft, moment in kip-ft, shear in kips.
#   units -> {column: (divisor, label)}
_US = {"depth": (12.0, "ft"), "deflection": (1.0, "in"), "moment": (12000.0, "kip-ft"),
       "shear": (1000.0, "kips"), "soil_reaction": (1.0, "lb/in"), "y": (1.0, "in"),
       "p": (1.0, "lb/in"), "section_moment": (1.0, "kip-in"), "nominal_moment": (1000.0, "kip-in"),
       "curvature": (1.0, "rad/in"), "axial_thrust": (1.0, "kips")}
_SI = {"depth": (1.0, "m"), "deflection": (0.001, "mm"), "moment": (1.0, "kN-m"),
       "shear": (1.0, "kN"), "soil_reaction": (1.0, "kN/m"), "y": (0.001, "mm"),
       "p": (1.0, "kN/m"), "section_moment": (1.0, "kN-m"), "nominal_moment": (1.0, "kN-m"),
       "curvature": (1.0, "rad/m"), "axial_thrust": (1.0, "kN")}
_GENERAL = {"depth": (1.0, "L"), "deflection": (1.0, "L"), "moment": (1.0, "F-L"),
            "shear": (1.0, "F"), "soil_reaction": (1.0, "F/L"), "y": (1.0, "L"), "p": (1.0, "F/L"),
            "section_moment": (1.0, "F-L"), "nominal_moment": (1.0, "F-L"),
            "curvature": (1.0, "rad/L"), "axial_thrust": (1.0, "F")}
_UNITS = {"us_customary": _US, "si": _SI, "general": _GENERAL}

_PROFILES = (("deflection", "Deflection"), ("moment", "Bending moment"), ("shear", "Shear"),
             ("soil_reaction", "Soil reaction"))


def _scaled(units, name, values):
    divisor, label = units[name]
    return np.asarray(values, dtype=float) / divisor, label


def plot(result, figsize=None):
    """One figure: deflection, moment, shear and soil reaction against depth for every load
    case; below them the p-y curves and the moment-curvature curves (with the nominal moment
    capacity) when the run computed them. Returns the matplotlib Figure."""
    import matplotlib.pyplot as plt

    if not result.ok:
        raise ValueError(f"the run ended with {result.end}: nothing to plot ({result!r})")
    units = _UNITS.get(result.units, _GENERAL)
    curved = [s for s in result.sections if s["kind"] == "moment_curvature"]
    profiles = bool(result.load_cases)
    extra = bool(result.py_curves) + bool(curved)
    if not profiles and not extra:
        raise ValueError("the run has no load case, p-y curve or moment-curvature to plot")
    rows = profiles + bool(extra)
    fig = plt.figure(figsize=figsize or (13, 4.75 * rows), layout="constrained")
    grid = fig.add_gridspec(rows, 4)

    share = None
    for k, (column, title) in enumerate(_PROFILES if profiles else ()):
        ax = fig.add_subplot(grid[0, k], sharey=share)
        share = share or ax
        for case in result.load_cases:
            depth, _ = _scaled(units, "depth", case.nodes["depth"])
            values, _ = _scaled(units, column, case.nodes[column])
            ax.plot(values, depth, label=f"load case {case.number}")
        ax.axvline(0.0, color="0.6", linewidth=0.8)
        ax.set_title(title)
        ax.set_xlabel(f"{title} ({units[column][1]})")
        ax.grid(True, alpha=0.3)
        if k == 0:
            ax.set_ylabel(f"Depth below the pile head ({units['depth'][1]})")
            ax.invert_yaxis()  # depth downwards
            ax.legend(fontsize="small")

    row = rows - 1
    panel = 0
    if result.py_curves:
        ax = fig.add_subplot(grid[row, 0:2])
        for curve in result.py_curves:
            depth = float(curve["depth"]) / units["depth"][0]
            y, y_label = _scaled(units, "y", curve["y"])
            p, p_label = _scaled(units, "p", curve["p"])
            ax.plot(y, p, label=f"{depth:g} {units['depth'][1]}, {curve['criterion']}")
        ax.set_title("p-y curves")
        ax.set_xlabel(f"y ({y_label})")
        ax.set_ylabel(f"p ({p_label})")
        ax.grid(True, alpha=0.3)
        ax.legend(fontsize="small")
        panel = 2
    if curved:
        ax = fig.add_subplot(grid[row, panel:panel + 2])
        for section in curved:
            for thrust in section["thrusts"]:
                curvature, c_label = _scaled(units, "curvature", thrust["curvature"])
                moment, m_label = _scaled(units, "section_moment", thrust["moment"])
                force = thrust["axial_thrust"] / units["axial_thrust"][0]
                line, = ax.plot(curvature, moment, label=f"section {section['section']}, "
                                f"P = {force:g} {units['axial_thrust'][1]}")
                capacity = thrust["nominal_moment"] / units["nominal_moment"][0]
                ax.axhline(capacity, color=line.get_color(), linestyle="--", linewidth=0.9)
        ax.set_title("Moment-curvature (dashed: nominal moment capacity)")
        ax.set_xlabel(f"Curvature ({c_label})")
        ax.set_ylabel(f"Moment ({m_label})")
        ax.grid(True, alpha=0.3)
        ax.legend(fontsize="small")
    return fig


def _number(value):
    return f"{value:.6g}" if isinstance(value, (float, np.floating)) else html.escape(str(value))


def html_summary(result):
    """The outcome of the run and its summary table, as HTML for a notebook."""
    outcome = f"<b>{html.escape(result.end)}</b> (status {result.status})"
    if result.error_number:
        outcome += (f": error {result.error_number} ({html.escape(result.message_code)})"
                    f" {html.escape(result.error_meaning)}")
    if result.warnings:
        outcome += "; warnings " + ", ".join(f"{n} (x{c})" for n, c in result.warnings.items())
    parts = [f"<p>Tavik run: {outcome}</p>"]
    if result.ok:
        summary = result.summary
        columns = list(summary.keys()) if isinstance(summary, dict) else list(summary.columns)
        head = "".join(f"<th>{html.escape(c)}</th>" for c in columns)
        rows = "".join("<tr>" + "".join(f"<td>{_number(summary[c][k])}</td>" for c in columns)
                       + "</tr>" for k in range(len(summary[columns[0]])))
        parts.append(f"<p>Units: {html.escape(str(result.units))} (the engine's units)</p>"
                     f"<table><thead><tr>{head}</tr></thead><tbody>{rows}</tbody></table>")
    return "\n".join(parts)
