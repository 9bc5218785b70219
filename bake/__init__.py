"""Turns content/ into the asset catalogue. See docs/content.md."""
