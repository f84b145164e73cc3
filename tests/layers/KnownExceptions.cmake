# The includes against the layers that the sources still hold, one entry a file and folder
# included. Take an entry off when its file no longer needs it; the check fails until then.
set(known_exceptions
  # Genes compare and describe their fields through the field registry, which is built on them.
  "model/GeneComparison.cpp -> registry"
  "model/GeneDetailsText.cpp -> registry"
)
