"""Turns tunes and sound recipes into Ogg Vorbis. Signals are numpy arrays of floats at RATE."""
