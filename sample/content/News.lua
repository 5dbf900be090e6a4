-- The line under the title. The update replaces this file.
return "As it came in the package"
