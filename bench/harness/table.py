"""The one Markdown table of a run: a row a figure, ours, mpv's and the ratio."""


def _cell(value, digits):
    return "—" if value is None else f"{value:.{digits}f}"


class Table:
    def __init__(self):
        self.rows = []

    def add(self, figure, ours, theirs=None, digits=1):
        ratio = ours / theirs if ours is not None and theirs else None
        self.rows.append((figure, _cell(ours, digits), _cell(theirs, digits), _cell(ratio, 2)))

    def markdown(self):
        lines = ["| figure | zemba | mpv | zemba / mpv |", "|---|---:|---:|---:|"]
        lines += [f"| {figure} | {ours} | {theirs} | {ratio} |" for figure, ours, theirs, ratio in self.rows]
        return "\n".join(lines)
