"""Turns the text under content/ into the packs that the app loads. docs/content.md has the formats."""
