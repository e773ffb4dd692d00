"""Minimal reader for R lazy-load databases (the data/Rdata.rdb + .rdx pair
that R packages ship), just enough to pull vector map polygons out of a
packaged data set without needing R itself.

Only the XDR serialisation format is understood, with the value types that
plain data objects use (vectors, lists, pairlists, symbols, S4 objects and
environments). Byte code, external pointers and ALTREP compact sequences
beyond the common wrappers are not supported and raise ValueError.
"""

import bz2
import gzip
import lzma
import struct
import zlib


class RObject:
    """An R value: `value` holds the payload (a list for vectors), `attrs`
    its attributes as a dict keyed by attribute name."""

    __slots__ = ("rtype", "value", "attrs")

    def __init__(self, rtype, value=None, attrs=None):
        self.rtype = rtype
        self.value = value
        self.attrs = attrs or {}

    def attr(self, name, default=None):
        return self.attrs.get(name, default)

    def __repr__(self):
        return f"RObject({self.rtype}, attrs={list(self.attrs)})"


class _Reader:
    NILVALUE, GLOBALENV, UNBOUNDVALUE, MISSINGARG, BASENAMESPACE = 254, 253, 252, 251, 250
    NAMESPACE, PACKAGE, PERSIST, EMPTYENV, BASEENV = 249, 248, 247, 242, 241
    ATTRLANG, ATTRLIST, ALTREP, REF = 240, 239, 238, 255

    def __init__(self, data, refhook=None):
        self.data = data
        self.pos = 0
        self.refs = []
        self.refhook = refhook

    def int(self):
        (v,) = struct.unpack_from(">i", self.data, self.pos)
        self.pos += 4
        return v

    def length(self):
        n = self.int()
        if n == -1:
            hi, lo = self.int(), self.int()
            n = (hi << 32) + lo
        return n

    def raw(self, n):
        b = self.data[self.pos:self.pos + n]
        self.pos += n
        return b

    def header(self):
        if self.raw(2) != b"X\n":
            raise ValueError("only XDR serialisation is supported")
        version = self.int()
        self.int()  # writer's R version
        self.int()  # oldest R version that can read it
        if version == 3:
            self.raw(self.int())  # native encoding name

    def string_vec(self):
        if self.int() != 0:
            raise ValueError("bad persistent string vector")
        return [self.item() for _ in range(self.int())]

    def pairlist_to_dict(self, obj):
        out = {}
        while isinstance(obj, RObject) and obj.rtype == "pairlist":
            tag, car, cdr = obj.value
            out[tag] = car
            obj = cdr
        return out

    def item(self):
        flags = self.int()
        t = flags & 0xFF
        has_attr = bool(flags & (1 << 9))
        has_tag = bool(flags & (1 << 10))

        if t == self.NILVALUE:
            return None
        if t in (self.GLOBALENV, self.EMPTYENV, self.BASEENV, self.BASENAMESPACE,
                 self.UNBOUNDVALUE, self.MISSINGARG):
            return RObject("special", t)
        if t == self.REF:
            idx = flags >> 8
            if idx == 0:
                idx = self.int()
            return self.refs[idx - 1]
        if t == self.PERSIST:
            names = self.string_vec()
            obj = self.refhook(names) if self.refhook else RObject("persist", names)
            self.refs.append(obj)
            return obj
        if t in (self.NAMESPACE, self.PACKAGE):
            obj = RObject("namespace", self.string_vec())
            self.refs.append(obj)
            return obj
        if t == 1:  # symbol
            slot = len(self.refs)
            self.refs.append(None)
            name = self.item()
            self.refs[slot] = name
            return name
        if t == 4:  # environment
            obj = RObject("environment")
            self.refs.append(obj)
            self.int()  # locked
            enclos = self.item()
            frame = self.item()
            hashtab = self.item()
            attrib = self.item()
            obj.value = {"enclos": enclos, "frame": frame, "hashtab": hashtab}
            obj.attrs = self.pairlist_to_dict(attrib)
            return obj
        if t in (2, 3, 5, 6, 17, self.ATTRLANG, self.ATTRLIST):
            attrs = self.item() if has_attr else None
            tag = self.item() if has_tag else None
            car = self.item()
            cdr = self.item()
            obj = RObject("pairlist", (tag, car, cdr))
            obj.attrs = self.pairlist_to_dict(attrs)
            return obj
        if t == self.ALTREP:
            info = self.item()
            state = self.item()
            attrs = self.item()
            obj = self._altrep(info, state)
            obj.attrs = self.pairlist_to_dict(attrs)
            return obj
        if t == 9:  # CHARSXP
            n = self.int()
            return None if n == -1 else self.raw(n).decode("utf-8", "replace")

        if t in (10, 13):  # logical, integer
            n = self.length()
            vals = list(struct.unpack_from(f">{n}i", self.data, self.pos))
            self.pos += 4 * n
            obj = RObject("int", vals)
        elif t == 14:  # double
            n = self.length()
            vals = list(struct.unpack_from(f">{n}d", self.data, self.pos))
            self.pos += 8 * n
            obj = RObject("real", vals)
        elif t == 15:  # complex
            n = self.length()
            vals = list(struct.unpack_from(f">{2 * n}d", self.data, self.pos))
            self.pos += 16 * n
            obj = RObject("complex", vals)
        elif t == 16:  # character vector
            n = self.length()
            obj = RObject("str", [self.item() for _ in range(n)])
        elif t in (19, 20):  # list, expression
            n = self.length()
            obj = RObject("list", [self.item() for _ in range(n)])
        elif t == 24:  # raw bytes
            obj = RObject("raw", self.raw(self.length()))
        elif t == 25:  # S4 object: only attributes (its slots)
            obj = RObject("s4")
        else:
            raise ValueError(f"unsupported R value type {t}")
        if has_attr:
            obj.attrs = self.pairlist_to_dict(self.item())
        return obj

    def _altrep(self, info, state):
        name = None
        if isinstance(info, RObject) and info.rtype == "pairlist":
            name = info.value[1]
        if name in ("wrap_real", "wrap_integer", "wrap_logical", "wrap_string", "wrap_list"):
            if state.rtype == "pairlist":
                return state.value[1]
            return state.value[0]
        if name == "compact_intseq":
            n, start, step = state.value
            return RObject("int", [int(start + i * step) for i in range(int(n))])
        if name == "compact_realseq":
            n, start, step = state.value
            return RObject("real", [start + i * step for i in range(int(n))])
        if name == "deferred_string":
            return RObject("str", [str(v) for v in state.value[1].value[0].value])
        raise ValueError(f"unsupported compact R value {name}")


def _decompress(blob):
    # Each record is its uncompressed length followed by a method byte:
    # 'Z' raw xz (LZMA2) stream, '2' bzip2, '1' zlib, '0' stored; records
    # without a method byte are zlib streams.
    (n,) = struct.unpack_from(">i", blob, 0)
    kind = blob[4:5]
    if kind == b"Z":
        out = lzma.decompress(blob[5:], format=lzma.FORMAT_RAW,
                              filters=[{"id": lzma.FILTER_LZMA2,
                                        "preset": 9 | lzma.PRESET_EXTREME}])
    elif kind == b"2":
        out = bz2.decompress(blob[5:])
    elif kind == b"1":
        out = zlib.decompress(blob[5:])
    elif kind == b"0":
        out = blob[5:]
    else:
        out = zlib.decompress(blob[4:])
    if len(out) != n:
        raise ValueError("damaged lazy-load record")
    return out


def unserialize(data, refhook=None):
    r = _Reader(data, refhook)
    r.header()
    return r.item()


class LazyLoadDB:
    """The objects of one R lazy-load database, looked up by name."""

    def __init__(self, stem):
        with open(stem + ".rdb", "rb") as f:
            self.rdb = f.read()
        with open(stem + ".rdx", "rb") as f:
            index = unserialize(gzip.decompress(f.read()))
        names = index.attr("names").value
        entries = dict(zip(names, index.value))
        self.variables = self._pairs(entries["variables"])
        self.references = self._pairs(entries.get("references"))
        self._envs = {}

    @staticmethod
    def _pairs(obj):
        if obj is None:
            return {}
        names = obj.attr("names").value
        return {n: tuple(v.value) for n, v in zip(names, obj.value)}

    def _fetch(self, offset_len):
        off, n = offset_len
        return _decompress(self.rdb[off:off + n])

    def _env_hook(self, names):
        key = names[0]
        if key not in self._envs:
            env = RObject("environment")
            self._envs[key] = env
            if key in self.references:
                data = unserialize(self._fetch(self.references[key]), self._env_hook)
                env.value = data
        return self._envs[key]

    def names(self):
        return list(self.variables)

    def get(self, name):
        return unserialize(self._fetch(self.variables[name]), self._env_hook)
