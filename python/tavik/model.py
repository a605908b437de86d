"""The model as Python objects: a pile, its sections, soil layers and load cases.

    import tavik
    model = tavik.read_input("examples/drilled_shaft_clay_over_sand.inp")
    model.soil_layers[0].top.cohesion *= 1.2
    model.pile_length = 55.0
    result = model.run()

The classes are made from the model's JSON Schema (model.schema.json, installed with the
package), one per object of the schema: one per section type, p-y criterion, head condition
of a load case, rebar and strand arrangement, and one per row of each table. Their
attributes are the schema's keys, in the units of the model's `units` (given in each class's
docstring). A value of the wrong type, a word not in its list, a table too long or an unknown
attribute raises ModelError naming the path; the engine's own readers and checks judge the
rest (ranges, the pile against the soil profile) in model.check(), model.to_input() and
model.run().
"""

import difflib
import inspect
import json
import math
import os
import pathlib
import re
import warnings
from collections.abc import MutableSequence

from . import _core
from ._model_units import KINDS, default_text, unit_text
from ._run import _is_input_text, run as _run

_SCHEMA_PATH = pathlib.Path(__file__).with_name("model.schema.json")
SCHEMA = json.loads(_SCHEMA_PATH.read_text(encoding="utf-8"))


class Problem:
    """One problem of a model: an error (or a warning) with its JSON path or input line.

    path: the value concerned in the JSON model ("soil_layers[2].bottom.friction_angle"), or "".
    line: the line of the keyword input concerned, or 0.
    number, code: the engine's input error number and message code (0 and "" for a fault of
        the JSON model itself).
    message: what is wrong.
    warning: True for what the engine accepts but a person rarely means.
    """

    __slots__ = ("path", "line", "number", "code", "message", "warning")

    def __init__(self, message, path="", line=0, number=0, code="", warning=False):
        self.message, self.path, self.line = message, path, line
        self.number, self.code, self.warning = number, code, warning

    @classmethod
    def _of(cls, raw):
        return cls(raw["message"], raw["path"], raw["line"], raw["number"], raw["code"],
                   raw["warning"])

    def __str__(self):
        where = self.path or (f"line {self.line}" if self.line else "")
        what = self.message
        if self.number:
            what = f"input error {self.number} ({self.code}): {what}"
        if self.warning:
            what = "warning: " + what
        return f"{where}: {what}" if where else what

    def __repr__(self):
        return f"Problem({str(self)!r})"

    def __eq__(self, other):
        return isinstance(other, Problem) and all(
            getattr(self, s) == getattr(other, s) for s in self.__slots__)


class ModelError(ValueError):
    """A model the engine cannot take: problems holds every error found (the first one's
    path, line, number, code and message are also attributes of the exception)."""

    def __init__(self, problems):
        self.problems = list(problems)
        first = self.problems[0]
        self.path, self.line, self.number = first.path, first.line, first.number
        self.code, self.message = first.code, first.message
        super().__init__("\n".join(str(p) for p in self.problems))


def _fail(path, message):
    raise ModelError([Problem(message, path)])


def _errors(raw_problems):
    problems = [Problem._of(p) for p in raw_problems]
    errors = [p for p in problems if not p.warning]
    if errors:
        raise ModelError(errors)


def _keyword_to_document(text):
    converted, problems = _core.keyword_to_json(text)
    _errors(problems)
    # Values the readers take but the JSON model refuses (it will not convert back as is).
    for problem in problems:
        warnings.warn(str(Problem._of(problem)), stacklevel=3)
    return json.loads(converted)


def _join(path, name):
    return f"{path}.{name}" if path else name


# ---------------------------------------------------------------------------------------------
# Values checked against their schema as they are set.

def _number(value, path, integer):
    if hasattr(value, "item") and not isinstance(value, (str, bytes)):
        value = value.item()  # a numpy scalar
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        _fail(path, f"must be {'an integer' if integer else 'a number'}, not {value!r}")
    if not math.isfinite(value):
        _fail(path, f"must be a finite number, not {value!r}")
    if integer:
        if isinstance(value, float) and not value.is_integer():
            _fail(path, f"must be an integer, not {value!r}")
        return int(value)
    return float(value)


def _scalar(schema, value, path):
    if "const" in schema:
        if value != schema["const"]:
            _fail(path, f"must be {schema['const']!r}, not {value!r}")
        return value
    if "enum" in schema:
        if value not in schema["enum"] or isinstance(value, bool):
            _fail(path, f"must be one of {', '.join(map(repr, schema['enum']))}, not {value!r}")
        return value
    kind = schema.get("type")
    if kind in ("number", "integer"):
        return _number(value, path, kind == "integer")
    if kind == "boolean":
        if not isinstance(value, bool):
            _fail(path, f"must be true or false, not {value!r}")
        return value
    if kind == "string":
        if not isinstance(value, str):
            _fail(path, f"must be a text, not {value!r}")
        if len(value) > schema.get("maxLength", len(value)):
            _fail(path, f"must be at most {schema['maxLength']} characters long")
        if "pattern" in schema and not re.search(schema["pattern"], value):
            _fail(path, "must be one line of text")
        return value
    return value


def _convert(schema, value, path):
    """The value to store at path: a Node, a NodeList or a checked scalar."""
    if "oneOf" in schema or schema.get("type") == "object":
        return _object(schema.get("oneOf", [schema]), value, path)
    if schema.get("type") == "array":
        if isinstance(value, (str, bytes, dict)) or not hasattr(value, "__iter__"):
            _fail(path, f"must be a list, not {value!r}")
        return NodeList(schema, value, path)
    return _scalar(schema, value, path)


def _object(variants, value, path):
    """An object of one of the kinds (one kind, or several told apart by their fixed words:
    type, criterion, ...), from an object of its class or a dict of its values."""
    classes = [_CLASSES[id(v)] for v in variants]
    names = " or ".join(c.__name__ for c in classes)
    if isinstance(value, Node):
        if type(value) not in classes:
            _fail(path, f"must be a {names}, not a {type(value).__name__}")
        return value._adopt(path)
    if not isinstance(value, dict):
        _fail(path, f"must be a {names} (or a dict of its values), not {value!r}")
    # Narrow the kinds word by word (an elastic section: its type, then its shape).
    for key in dict.fromkeys(k for c in classes for k in c._fixed):
        matching = [c for c in classes if value.get(key) == c._fixed.get(key)]
        if not matching:
            words = ", ".join(dict.fromkeys(str(c._fixed[key]) for c in classes))
            given = value.get(key)
            _fail(_join(path, key), f"must be one of {words}, not {given!r}"
                  if given is not None else "is required")
        classes = matching
    return classes[0]._from_dict(value, path)._adopt(path)


def _plain(value):
    if isinstance(value, Node):
        return value.to_dict()
    return value.to_list() if isinstance(value, NodeList) else value


class NodeList(MutableSequence):
    """A table of the model (soil layers, load cases, ...): a list whose items are checked
    against the table's schema as they are put in."""

    def __init__(self, schema, items=(), path=""):
        self._schema, self._path, self._items = schema, path, []
        for item in items:
            self.append(item)

    def _item_path(self, index):
        return f"{self._path}[{index}]"

    def _renumber(self):
        for k, item in enumerate(self._items):
            if isinstance(item, Node):
                item._attach(self._item_path(k))

    def _check_length(self, length):
        limit = self._schema.get("maxItems")
        if limit is not None and length > limit:
            _fail(self._path, f"must have at most {limit} items")

    def _attach(self, path):
        self._path = path
        self._renumber()
        return self

    def __getitem__(self, index):
        return self._items[index]

    def __setitem__(self, index, value):
        if isinstance(index, slice):
            items = list(self._items)
            items[index] = list(value)
            self._check_length(len(items))
            self._items = [_convert(self._schema["items"], v, self._item_path(k))
                           for k, v in enumerate(items)]
            return
        position = range(len(self._items))[index]
        self._items[position] = _convert(self._schema["items"], value,
                                         self._item_path(position))

    def __delitem__(self, index):
        del self._items[index]
        self._renumber()

    def __len__(self):
        return len(self._items)

    def extend(self, values):
        """Appends every value, or none of them when one is refused."""
        values = list(values)
        self._check_length(len(self._items) + len(values))
        start = len(self._items)
        added = [_convert(self._schema["items"], v, self._item_path(start + k))
                 for k, v in enumerate(values)]
        self._items.extend(added)

    def insert(self, index, value):
        self._check_length(len(self._items) + 1)
        count = len(self._items)  # where list.insert puts it
        position = max(0, count + index) if index < 0 else min(index, count)
        self._items.insert(position, _convert(self._schema["items"], value,
                                              self._item_path(position)))
        self._renumber()

    def to_list(self):
        return [_plain(item) for item in self._items]

    def __eq__(self, other):
        if isinstance(other, NodeList):
            return self.to_list() == other.to_list()
        return isinstance(other, list) and self.to_list() == [_plain(o) for o in other]

    def __repr__(self):
        return repr(self._items)


class Node:
    """An object of the model: its attributes are the keys of its schema."""

    _schema = {"properties": {}, "required": []}
    _fixed = {}  # the keys whose word names this kind of object (type, criterion, ...)
    _owned = False  # placed in a model (or in an object of one)

    def __init__(self, **values):
        object.__setattr__(self, "_path", "")
        object.__setattr__(self, "_data", dict(self._fixed))
        for name, value in values.items():
            setattr(self, name, value)

    @classmethod
    def _from_dict(cls, values, path):
        node = cls.__new__(cls)
        object.__setattr__(node, "_path", path)
        object.__setattr__(node, "_data", dict(cls._fixed))
        for name, value in values.items():
            if name in cls._fixed:
                continue
            node._set(name, value)
        return node

    def _adopt(self, path):
        """This object placed at path; a copy when it is already part of a model, so that no
        two places of a model share an object."""
        node = self.copy() if self._owned else self
        object.__setattr__(node, "_owned", True)
        return node._attach(path)

    def _attach(self, path):
        object.__setattr__(self, "_path", path)
        for name, value in self._data.items():
            if isinstance(value, (Node, NodeList)):
                value._attach(_join(path, name))
        return self

    def _set(self, name, value):
        properties = self._schema["properties"]
        path = _join(self._path, name)
        if name not in properties:
            near = difflib.get_close_matches(name, list(properties), n=1)
            hint = f" (did you mean {near[0]}?)" if near else ""
            _fail(path, f"unknown key of {type(self).__name__}{hint}")
        if name in self._fixed:
            if value != self._fixed[name]:
                _fail(path, f"is {self._fixed[name]!r} for a {type(self).__name__}: make a "
                            "new object of the class of the other kind")
            return
        if value is None:
            if name in self._schema.get("required", ()):
                _fail(path, "is required")
            self._data.pop(name, None)
            return
        self._data[name] = _convert(properties[name], value, path)

    def __setattr__(self, name, value):
        if name.startswith("_") or isinstance(getattr(type(self), name, None), property):
            object.__setattr__(self, name, value)
            return
        self._set(name, value)

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        if name not in self._schema["properties"]:
            near = difflib.get_close_matches(name, list(self._schema["properties"]), n=1)
            hint = f"; did you mean {near[0]}?" if near else ""
            raise AttributeError(f"{type(self).__name__} has no attribute {name!r}{hint}")
        return self._data.get(name)

    def __delattr__(self, name):
        self._set(name, None)

    def __dir__(self):
        return list(self._schema["properties"]) + [n for n in dir(type(self))
                                                   if not n.startswith("_")]

    def to_dict(self):
        """The object as JSON data (dicts, lists, numbers and texts), keys in the order set."""
        return {k: _plain(v) for k, v in self._data.items()}

    def copy(self):
        """An independent deep copy (of an object: detached from its model)."""
        return type(self)._from_dict(self.to_dict(), "")

    def __eq__(self, other):
        return type(other) is type(self) and self.to_dict() == other.to_dict()

    def __repr__(self):
        shown = ", ".join(f"{k}={_short(v)}" for k, v in self._data.items()
                          if k not in self._fixed)
        return f"{type(self).__name__}({shown})"


def _short(value):
    if isinstance(value, NodeList):
        return f"[{len(value)} items]"
    return repr(value)


# ---------------------------------------------------------------------------------------------
# One class per object of the schema.

_CLASSES = {}  # id(object schema) -> class
CLASSES = {}   # class name -> class

# Names of the rows of tables (the schema names the table, the class names one row).
_ROW_NAMES = {
    "stress_strain": "StressStrainPoint", "bars": "Bar", "strands": "Strand",
    "ei_curves": "EICurve", "points": "EIPoint", "py_curve": "PyPoint",
    "tip_shear": "TipShearPoint", "py_modifiers": "PyModifier", "lrfd_loads": "LRFDLoad",
    "distributed_load": "DistributedLoadPoint", "lrfd_combinations": "LRFDCombination",
    "soil_movements": "SoilMovement",
}
# The keys whose word names a kind of object on its own (the others name it with their key:
# rebar "circle" is RebarCircle).
_KIND_KEYS = ("type", "criterion", "head_condition")


def _camel(text):
    return "".join(w[:1].upper() + w[1:] for w in re.split(r"[^A-Za-z0-9]+", str(text)) if w)


def _fixed_words(schema):
    return {k: v["const"] for k, v in schema.get("properties", {}).items() if "const" in v}


def _class_name(schema, key, parent):
    fixed = _fixed_words(schema)
    if fixed:
        words = "".join(_camel(v) for v in fixed.values())
        return words if next(iter(fixed)) in _KIND_KEYS else _camel(key) + words
    if key in ("top", "bottom"):
        return parent + "Soil"
    if key in _ROW_NAMES:
        return _ROW_NAMES[key]
    return _camel(key)


def _type_text(schema):
    if "oneOf" in schema:
        return " or ".join(_CLASSES[id(v)].__name__ for v in schema["oneOf"])
    if "const" in schema:
        return repr(schema["const"])
    if "enum" in schema:
        return "one of " + ", ".join(map(repr, schema["enum"]))
    kind = schema.get("type")
    if kind == "object":
        return _CLASSES[id(schema)].__name__
    if kind == "array":
        limit = f", at most {schema['maxItems']}" if "maxItems" in schema else ""
        return f"list of {_type_text(schema['items'])}{limit}"
    return {"number": "float", "integer": "int", "boolean": "bool", "string": "str"}.get(kind, "")


def _docstring(cls, schema, title):
    lines = [title, "", "Attributes (units: US customary | SI | general):"]
    for name, sub in schema["properties"].items():
        if name in cls._fixed:
            continue
        parts = [_type_text(sub)]
        if sub.get("type") == "object":  # a group of values: name them
            parts[0] += " (" + ", ".join(sub["properties"]) + ")"
        unit = unit_text(cls.__name__, name)
        if unit:
            parts.append(unit)
        default = default_text(cls.__name__, name)
        if name in schema.get("required", []):
            parts.append(f"required ({default})" if default else "required")
        else:
            parts.append(f"default {default}" if default else "optional")
        lines.append(f"    {name}: {'; '.join(parts)}")
    return "\n".join(lines)


def _make_class(schema, key, parent):
    if id(schema) in _CLASSES:
        return _CLASSES[id(schema)]
    name = _class_name(schema, key, parent)
    existing = CLASSES.get(name)
    if existing is not None and existing._schema == schema:
        _CLASSES[id(schema)] = existing
    else:
        fixed = _fixed_words(schema)
        cls = type(name, (Node,), {"_schema": schema, "_fixed": fixed})
        cls.__module__ = __name__
        _CLASSES[id(schema)] = cls
        CLASSES[name] = cls
    cls = _CLASSES[id(schema)]
    for sub_key, sub in schema.get("properties", {}).items():
        _make_classes(sub, sub_key, name)
    if cls.__doc__ is None:
        cls.__doc__ = _docstring(cls, schema, _heading(cls, key, parent))
    return cls


_KIND_TEXT = {"type": "A section of the pile", "criterion": "A soil layer, p-y criterion",
              "head_condition": "A load case, pile-head condition", "arrangement": "Rebar",
              "placement": "Prestressing strands", "shape": "shape"}


def _heading(cls, key, parent):
    if cls._fixed:
        kinds = "; ".join(f"{_KIND_TEXT.get(k, k)} {v!r}" for k, v in cls._fixed.items())
        note = KINDS.get(next(iter(cls._fixed.values())))
        return kinds + (f": {note}." if note else ".")
    if key in ("top", "bottom"):
        return f"The soil properties at the top or the bottom of a layer ({parent})."
    return f"One item of {key}." if key in _ROW_NAMES else f"The {key.replace('_', ' ')}."


def _make_classes(schema, key, parent):
    if "oneOf" in schema:
        for variant in schema["oneOf"]:
            _make_class(variant, key, parent)
    elif schema.get("type") == "object":
        _make_class(schema, key, parent)
    elif schema.get("type") == "array":
        _make_classes(schema["items"], key, parent)


for _key, _sub in SCHEMA["properties"].items():
    _make_classes(_sub, _key, "")
del _key, _sub


# ---------------------------------------------------------------------------------------------
# The model.

class Model(Node):
    """A laterally loaded pile: the whole input of one analysis, as the JSON model holds it.

    Every value is in the input units of `units` ("US", "SI" or "general"), as in the
    keyword file. A new model starts with the default options. Sections are listed from the
    pile head down, soil layers from the ground surface down. pile_length is the sum of the
    section lengths; setting it changes the length of the lowest section.
    """

    _schema = SCHEMA
    _fixed = {}

    def __init__(self, **values):
        # The options all have defaults: a new model starts with them.
        values.setdefault("options", CLASSES["Options"]())
        super().__init__(**values)

    @classmethod
    def from_json(cls, source):
        """A model from a JSON model: its text, a dict of its data, or the path of a .json file.
        The engine's readers judge it first: ModelError lists every fault with its path."""
        if isinstance(source, dict):
            text = json.dumps(source)
        elif isinstance(source, os.PathLike) or (isinstance(source, str)
                                                 and not source.lstrip().startswith("{")):
            text = pathlib.Path(source).read_text(encoding="utf-8")
        else:
            text = source
        _errors(_core.json_to_keyword(text)[1])
        return cls._from_dict(json.loads(text), "")

    def to_json(self, indent=2):
        """The JSON model text."""
        return json.dumps(self.to_dict(), indent=indent, ensure_ascii=False) + "\n"

    def to_input(self):
        """The keyword input text the engine reads; ModelError lists every fault (with its
        path) when the engine's readers refuse the model."""
        text, problems = _core.json_to_keyword(json.dumps(self.to_dict()))
        _errors(problems)
        return text

    def check(self):
        """Every problem the engine's readers and whole-input checks find (a list of Problem;
        empty: the model would be analysed)."""
        return [Problem._of(p) for p in _core.check_json(json.dumps(self.to_dict()))]

    def run(self, out_dir=None, name="model", **options):
        """Analyse the model (its keyword input text) and return the RunResult; out_dir and
        name as tavik.run. A model the readers refuse raises ModelError."""
        return _run(self.to_input(), out_dir=out_dir, name=name, **options)

    @property
    def pile_length(self):
        """The length of the pile: the sum of the section lengths (ft | m | L)."""
        return sum(s.length for s in (self.sections or []))

    @pile_length.setter
    def pile_length(self, value):
        sections = self.sections
        if not sections:
            _fail("sections", "the pile has no section to lengthen")
        value = _number(value, "pile_length", False)
        above = self.pile_length - sections[-1].length
        if value <= above:
            _fail(f"sections[{len(sections) - 1}].length",
                  f"a pile length of {value} leaves no length for the lowest section "
                  f"(the sections above it are {above} long)")
        sections[-1].length = value - above

    def __repr__(self):
        return (f"Model(units={self.units!r}, {len(self.sections or [])} sections, "
                f"{len(self.soil_layers or [])} soil layers, "
                f"{len(self.load_cases or [])} load cases)")


CLASSES["Model"] = Model
Model.__doc__ = _docstring(Model, SCHEMA, inspect.cleandoc(Model.__doc__))
_CLASSES[id(SCHEMA)] = Model


def read_input(path_or_text):
    """A Model from keyword input: the path of an input file, or the text itself (a str holding
    a line end). The readers' error raises ModelError with its number, code, message and
    line."""
    if _is_input_text(path_or_text):
        text = path_or_text.decode("latin-1") if isinstance(path_or_text, bytes) else path_or_text
    else:
        with open(path_or_text, encoding="latin-1") as f:
            text = f.read()
    return Model._from_dict(_keyword_to_document(text), "")


def check_input(path_or_text):
    """Every problem of keyword input (errors and warnings), each with its line."""
    if not _is_input_text(path_or_text):
        with open(path_or_text, encoding="latin-1") as f:
            path_or_text = f.read()
    return [Problem._of(p) for p in _core.check_keyword(path_or_text)]
