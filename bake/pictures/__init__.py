"""Picture recipes, drawn as SVG and stored as WebP."""
