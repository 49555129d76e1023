// Replaced as the run context grows.
