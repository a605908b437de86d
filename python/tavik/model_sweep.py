"""Parametric studies of a Model: a function edits a copy of the model for each row of values.

    def vary(model, row):
        model.pile_length = row["length"]
        model.soil_layers[0].top.cohesion = row["cohesion"]

    study = tavik.sweep(model, vary, {"length": [40.0, 50.0], "cohesion": [300.0, 400.0]})
"""

from . import parametric
from .model import Model, ModelError, Problem


def sweep(source, parameters, rows=None, *, client=None, threads=None, load_case=None,
          accelerate=False):
    """Run one analysis per row of parameter values and tabulate the pile-head results.

    Two forms:
        sweep(model, vary, rows): for each row (a dict of values), vary(copy, row) edits a
            copy of the Model (or returns the Model to run); rows as the parameters of the
            template form (a dict of lists for the full product, a list of dicts, a DataFrame).
        sweep(template, parameters): a keyword input text with {{NAME}} placeholders (or the
            path of a file holding it) and the table of their values.
    client, threads, load_case, accelerate and the table returned: as tavik.parametric.sweep, whose
    columns are the row's values, then the outcome and the pile-head results of every load
    case. A row whose edited model the engine's readers refuse raises ModelError naming the
    row; one its whole-input checks refuse gets its error in the table, as in the template
    form.
    """
    if not isinstance(source, Model):
        if rows is not None:
            raise TypeError("rows is given with a Model and its vary function; a template "
                            "takes its parameters as the second argument")
        return parametric.sweep(source, parameters, client=client, threads=threads,
                                load_case=load_case, accelerate=accelerate)
    vary = parameters
    if not callable(vary):
        raise TypeError("sweep(model, vary, rows): vary must be a function(model, row)")
    if rows is None:
        raise TypeError("sweep(model, vary, rows): the rows of values are missing")
    table = parametric.combinations(rows)
    names = list(dict.fromkeys(name for row in table for name in row))
    clash = [n for n in names if n in parametric.RESULT_COLUMNS]
    if clash:
        raise ValueError(f"parameter names clash with result columns: {clash}")
    texts = []
    for k, row in enumerate(table):
        edited = source.copy()
        returned = vary(edited, dict(row))
        if isinstance(returned, Model):
            edited = returned
        try:
            texts.append(edited.to_input())
        except ModelError as fault:
            raise ModelError([Problem(f"{p.message} (sweep row {k}: {row})", p.path, p.line,
                                      p.number, p.code) for p in fault.problems]) from None
    return parametric._tabulate(table, texts, names, client, threads, load_case, accelerate)
