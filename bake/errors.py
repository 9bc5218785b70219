"""What is wrong with the content, and where."""

from contextlib import contextmanager


class ContentError(Exception):
    """A fault in a content file. `where` is "file:line"."""

    def __init__(self, where, reason):
        super().__init__(where, reason)
        self.where = where
        self.reason = reason

    def __str__(self):
        return f"{self.where}: error: {self.reason}"


@contextmanager
def blame(where):
    """Turns the failure that a value of the wrong shape causes into an error at its place."""
    try:
        yield
    except (ValueError, TypeError, LookupError, AttributeError, ArithmeticError, NameError, SyntaxError) as failure:
        raise ContentError(where, str(failure)) from None
    except RecursionError:
        raise ContentError(where, "this uses itself") from None


def unknown(kind, name, known):
    """The failure for a name that does not exist, with the nearest that do."""
    from difflib import get_close_matches

    near = get_close_matches(str(name), [str(each) for each in known])
    return ValueError(f"unknown {kind} '{name}'" + (f" (did you mean {', '.join(near)}?)" if near else ""))
