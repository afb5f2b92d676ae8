; PLACEHOLDER: the blast child's spawn records of bank 3E, built with the
; blast child; until then only their addresses.
struck_bomb_blast_record equ $49E0
fuse_blast_record equ $49F7
