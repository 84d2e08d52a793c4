// Stands in for a library whose folder has no source files yet.
namespace vexlor_empty_unit {}
