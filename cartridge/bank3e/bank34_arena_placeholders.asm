; PLACEHOLDER: the templates of bank 34's stager (type 0x44) and rising column
; (type 0x45), which their own changes add; levels 16 and 17's sets name them.
; The lead removes this file at the merge.
stager_template         equ $4679
rising_column_template  equ $4683
