# The includes against the layers that the sources still hold, one entry a file and folder
# included. Take an entry off when its file no longer needs it; the check fails until then.
set(known_exceptions)
