; PLACEHOLDER: the blast child's spawn records of bank 3E, built with the
; blast child; until then only their addresses.
blast_record_after_a_hit equ $49E0
blast_record_after_the_fuse equ $49F7
