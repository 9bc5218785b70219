"""Makes the level files: the first ones from drawings, the rest from seeds. See docs/levels.md."""
