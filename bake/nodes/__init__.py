"""Templates and scenes."""
