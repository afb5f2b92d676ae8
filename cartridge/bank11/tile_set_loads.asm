; The tile-set loads: each sets HL to its compressed source and goes on in the
; tail of its destination block, named load_DEST_BANK_SOURCE. Plain run-length
; sets of this bank decode through 00:2BCC (w_load_bank = this bank), two-plane
; sets through the decoder of their window, in this bank or, through a far
; call, in the source's bank.

load_9000_11_59a8:
  ld hl, $59A8
.at_9000:
  ld bc, $9000
  jp decode_from_this_bank
load_9000_11_60ea:
  ld hl, $60EA
  jr load_9000_11_59a8.at_9000

load_9000_0c_4fb6:
  ld hl, $4FB6
.from_bank_0c:
  ld b, $0C
  jp decode_screen_tiles_9000
load_9000_0c_48ec:
  ld hl, $48EC
  jr load_9000_0c_4fb6.from_bank_0c
load_9000_0c_5dcb:
  ld hl, $5DCB
  jr load_9000_0c_4fb6.from_bank_0c
load_9000_0c_6baf:
  ld hl, $6BAF
  jr load_9000_0c_4fb6.from_bank_0c
load_9000_0c_6515:
  ld hl, $6515
  jr load_9000_0c_4fb6.from_bank_0c

load_9500_0c_53df:
  ld hl, $53DF
.from_bank_0c:
  ld b, $0C
  jp decode_screen_tiles_9500
load_9500_0c_4d35:
  ld hl, $4D35
  jr load_9500_0c_53df.from_bank_0c
load_9500_0c_5909:
  ld hl, $5909
  jr load_9500_0c_53df.from_bank_0c
load_9500_0c_5680:
  ld hl, $5680
  jr load_9500_0c_53df.from_bank_0c
load_9500_0c_627c:
  ld hl, $627C
  jr load_9500_0c_53df.from_bank_0c
load_9500_0c_7040:
  ld hl, $7040
  jr load_9500_0c_53df.from_bank_0c
load_9500_0c_699e:
  ld hl, $699E
  jr load_9500_0c_53df.from_bank_0c

load_9000_03_541e:
  ld hl, $541E
.from_bank_03:
  ld b, $03
  jp decode_screen_tiles_9000
load_9000_03_4ccc:
  ld hl, $4CCC
  jr load_9000_03_541e.from_bank_03
load_9000_03_5b80:
  ld hl, $5B80
  jr load_9000_03_541e.from_bank_03

load_9500_03_7128:
  ld hl, $7128
.from_bank_03:
  ld b, $03
  jp decode_screen_tiles_9500
load_9500_03_58c7:
  ld hl, $58C7
  jr load_9500_03_7128.from_bank_03
load_9500_03_5155:
  ld hl, $5155
  jr load_9500_03_7128.from_bank_03
load_9500_03_5fc1:
  ld hl, $5FC1
  jr load_9500_03_7128.from_bank_03
load_9500_03_66fc:
  ld hl, $66FC
  jr load_9500_03_7128.from_bank_03

load_9000_3b_4000:
  ld hl, $4000
  ld b, $3B
  jp decode_screen_tiles_9000

; The tail of every plain run-length load: BC = the destination.
decode_from_this_bank:
  ld a, $11
  ld (w_load_bank), a
  call decode_run_length_from_bank
  ret

load_8a00_11_43e8:
  ld hl, tiles_8a00_11_43e8
  jr load_8a00_11_48a1.at_8a00
load_8a00_11_4562:
  ld hl, tiles_8a00_11_4562
  jr load_8a00_11_48a1.at_8a00
load_8a00_11_46e0:
  ld hl, tiles_8a00_11_46e0
  jr load_8a00_11_48a1.at_8a00
load_8a00_11_48a1:
  ld hl, tiles_8a00_11_48a1
.at_8a00:
  ld bc, $8A00
  jr decode_from_this_bank
load_8a00_11_4a0f:
  ld hl, tiles_8a00_11_4a0f
  jp decode_tiles_8a00_8bff

load_8c00_11_4b90:
  ld hl, tiles_8c00_11_4b90
  jr load_8c00_11_4efd.at_8c00
load_8c00_11_4d56:
  ld hl, tiles_8c00_11_4d56
  jr load_8c00_11_4efd.at_8c00
load_8c00_11_4efd:
  ld hl, tiles_8c00_11_4efd
.at_8c00:
  ld bc, $8C00
  jr decode_from_this_bank
load_8c00_11_50bb:
  ld hl, tiles_8c00_11_50bb
  jp decode_tiles_8c00_8dff
load_8c00_10_4000:
  ld hl, $4000
  jp decode_object_tiles_8c00
load_8c00_10_54bc:
  ld hl, $54BC
  jp decode_object_tiles_8c00
load_8c00_10_43ca:
  ld hl, $43CA
  jp decode_object_tiles_8c00

load_8e00_11_5224:
  ld hl, tiles_8e00_11_5224
  jr load_8e00_11_5636.at_8e00
load_8e00_11_534a:
  ld hl, tiles_8e00_11_534a
  jr load_8e00_11_5636.at_8e00
load_8e00_11_54b5:
  ld hl, tiles_8e00_11_54b5
  jr load_8e00_11_5636.at_8e00
load_8e00_11_57a3:
  ld hl, tiles_8e00_11_57a3
  jr load_8e00_11_5636.at_8e00
load_8e00_11_5636:
  ld hl, tiles_8e00_11_5636
.at_8e00:
  ld bc, $8E00
  jr decode_from_this_bank
load_8e00_11_58cf:
  ld hl, tiles_8e00_11_58cf
  jp decode_tiles_8e00_8fff
load_8e00_3d_4563:
  ld hl, $4563
  jp decode_object_tiles_8e00
load_8e00_3d_4d70:
  ld hl, $4D70
  jp decode_object_tiles_8e00
load_8e00_3d_6396:
  ld hl, $6396
  jp decode_object_tiles_8e00
