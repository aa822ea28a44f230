"""The tense ids of a language's caption tree, as `paradigmer tenses` prints it."""
import subprocess


def tree_ids(cli, language):
    tree = subprocess.run([cli, "tenses", str(language)], check=True,
                          capture_output=True).stdout.decode()
    ids = []
    for node in tree.split("/"):
        if "(" in node:
            ids += [i for i in node[node.index("(") + 1:node.rindex(")")].split("|") if i]
    return ids
