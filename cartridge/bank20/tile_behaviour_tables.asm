; The levels' tile-behaviour tables. level_tile_table_ptrs holds the address of
; each level's table block (levels 0-50, little-endian words); the level set-up
; copies it into w_tile_dispatch. A block is the pair ld a,(de) and rst $28,
; which reads the queried block's code (DE = its map address) and jumps
; through the 128 handler addresses that follow, indexed by the code's bits
; 0-6. The 23 blocks stand back to back; the one at 698A belongs to no level.

  org $5700
level_tile_table_ptrs:
  dw $5766, $5868, $596A, $5A6C, $5A6C, $5B6E, $5C70, $5D72
  dw $5E74, $5E74, $5D72, $5C70, $5C70, $5C70, $5C70, $637E
  dw $6480, $6582, $6684, $6480, $6888, $6A8C, $6A8C, $6B8E
  dw $6A8C, $5C70, $6C90, $6D92, $6D92, $6D92, $6078, $6078
  dw $637E, $6078, $6078, $5E74, $617A, $617A, $617A, $617A
  dw $5F76, $5F76, $5F76, $5F76, $5F76, $6582, $6684, $6786
  dw $6684, $6684, $627C

  org $5766
tile_behaviours_5766:
  ld a, (de)
  rst $28
  dw $4E29, $4E2D, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $4E35, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4BD2, $4B6E, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4A72, $4AD5, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $5408, $543B, $54D3, $549F, $4D9C, $4DA0, $47BC, $47BC   ; 20-27
  dw $4A10, $4A10, $4A10, $4A10, $4A10, $4A10, $4A10, $4A10   ; 28-2F
  dw $4A10, $4A10, $4A10, $4A10, $4A10, $47AB, $4CFB, $4CFB   ; 30-37
  dw $4CEF, $4CFB, $4CFB, $4CFB, $4CFB, $4CEF, $4CFB, $4CFB   ; 38-3F
  dw $54D7, $54A3, $4CF3, $4CFF, $4D03, $540C, $543F, $4CFB   ; 40-47
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 48-4F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 50-57
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 58-5F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 60-67
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 68-6F
  dw $47AB, $47AB, $4FBE, $4F3A, $4ECD, $4FBE, $4EDB, $4EDB   ; 70-77
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 78-7F

  org $5868
tile_behaviours_5868:
  ld a, (de)
  rst $28
  dw $4E29, $4E5F, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $4E31, $47AB, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4BD2, $4B6E, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4A7E, $4AE1, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $47AB, $47AB, $47BC, $49A7, $4CF3, $47BC, $47BC, $47BC   ; 20-27
  dw $47AB, $47AB, $47BC, $4CEF, $52C6, $47BC, $4A10, $4A10   ; 28-2F
  dw $4CF3, $4CF7, $4CF7, $4CF7, $4CF7, $4CF7, $4CF7, $4CF7   ; 30-37
  dw $47AB, $50FF, $511F, $510F, $47AB, $511F, $4CF7, $4CF7   ; 38-3F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $49CB   ; 40-47
  dw $4CF7, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $49BD   ; 48-4F
  dw $47AB, $47AB, $4E8A, $47AB, $517E, $517E, $4E8A, $47AB   ; 50-57
  dw $4E8A, $4E8A, $4E8A, $4E8A, $47AB, $47AB, $54D7, $54A3   ; 58-5F
  dw $540C, $543F, $47AB, $4A10, $4A10, $47AB, $4CF7, $4D6B   ; 60-67
  dw $47AB, $54CF, $549B, $5404, $5437, $47BC, $47BC, $47BC   ; 68-6F
  dw $47BC, $4F3A, $4F86, $4FBE, $4EA7, $4EA7, $4EA7, $4EDB   ; 70-77
  dw $47AB, $4E8A, $47AB, $47AB, $47AB, $47BC, $49BD, $47AB   ; 78-7F

  org $596A
tile_behaviours_596a:
  ld a, (de)
  rst $28
  dw $4E29, $4E5F, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $4E31, $4E35, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4BD2, $4B6E, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4A7E, $4AE1, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $47BC, $47BC, $4CE7, $49A7, $4CF3, $47BC, $47BC, $47BC   ; 20-27
  dw $47AB, $47AB, $47BC, $47BC, $4CEF, $47BC, $4A10, $4A10   ; 28-2F
  dw $4CF3, $4CF7, $4CF7, $4CF7, $4CF7, $4CF7, $4CF7, $4CF7   ; 30-37
  dw $47AB, $50FF, $511F, $510F, $47AB, $511F, $4CF7, $4CF7   ; 38-3F
  dw $47AB, $47AB, $47AB, $47AB, $54CF, $549B, $4CF7, $49CB   ; 40-47
  dw $4CF7, $47AB, $47AB, $47AB, $5404, $5437, $4D73, $49BD   ; 48-4F
  dw $47AB, $47AB, $4E8A, $47AB, $54D7, $54A3, $4E8A, $517E   ; 50-57
  dw $4E8A, $4E8A, $4E8A, $4E8A, $540C, $543F, $47AB, $47AB   ; 58-5F
  dw $4FFB, $47AB, $4E8A, $47AB, $47AB, $47AB, $47AB, $47AB   ; 60-67
  dw $4FFB, $4E8A, $47AB, $47AB, $4E8A, $47AB, $47AB, $47AB   ; 68-6F
  dw $47AB, $4F3A, $4F86, $4FDA, $4EA7, $4EA7, $4EA7, $4EDB   ; 70-77
  dw $47AB, $4E8A, $47AB, $47AB, $47AB, $47BC, $49BD, $47AB   ; 78-7F

  org $5A6C
tile_behaviours_5a6c:
  ld a, (de)
  rst $28
  dw $4E29, $4E2D, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $4E31, $47AB, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4CEF, $4CF3, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4CF7, $47AB, $47BC, $4A10, $4A10, $4A10, $47BC, $47BC   ; 18-1F
  dw $4CEF, $47AB, $47AB, $47BC, $4A10, $4A10, $47BC, $47BC   ; 20-27
  dw $47AB, $4CEF, $4CEF, $4CEF, $4CEF, $4CEF, $4CEF, $4A10   ; 28-2F
  dw $47AB, $47AB, $47AB, $47AB, $4CEF, $53BB, $47AB, $47AB   ; 30-37
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 38-3F
  dw $4BCA, $4B66, $4BD2, $4B6E, $47AB, $47AB, $47AB, $47AB   ; 40-47
  dw $4A72, $4AD5, $4A7E, $4AE1, $47AB, $47AB, $47AB, $47AB   ; 48-4F
  dw $47BC, $49CB, $49A7, $54D7, $54A3, $47AB, $47AB, $50B8   ; 50-57
  dw $49BD, $49BD, $47AB, $540C, $543F, $47AB, $47AB, $47AB   ; 58-5F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 60-67
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 68-6F
  dw $47AB, $47AB, $4EDB, $4F60, $4EF6, $4F3A, $4FBE, $4EDB   ; 70-77
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 78-7F

  org $5B6E
tile_behaviours_5b6e:
  ld a, (de)
  rst $28
  dw $493A, $493A, $49A7, $49A7, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $495E, $495E, $49CB, $49CB, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4950, $495E, $49CB, $49BD, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4950, $4CF3, $4E6F, $49A7, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $4E29, $4E2D, $4E31, $4A10, $47AB, $47BC, $47BC, $47BC   ; 20-27
  dw $4CEF, $4CF3, $4CF7, $4E35, $4CF3, $4CF3, $54CB, $5497   ; 28-2F
  dw $4D9C, $4DA0, $4DA4, $4DA8, $4CFF, $4CF3, $5400, $5433   ; 30-37
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 38-3F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 40-47
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4A5D, $4A5D, $4A5D   ; 48-4F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 50-57
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $511F, $47AB   ; 58-5F
  dw $47AB, $47AB, $47AB, $47AB, $4A72, $4AD5, $4B62, $4BC6   ; 60-67
  dw $50FF, $510F, $4D6B, $4D6F, $47BC, $47BC, $47BC, $4A5D   ; 68-6F
  dw $47AB, $47AB, $4EA7, $4EA7, $4F3A, $4EBA, $4FBE, $4F1F   ; 70-77
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4E8A, $47AB, $47AB   ; 78-7F

  org $5C70
tile_behaviours_5c70:
  ld a, (de)
  rst $28
  dw $493A, $493A, $49A7, $49A7, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $495E, $495E, $49CB, $49CB, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4950, $495E, $49CB, $49BD, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4950, $493A, $4E6F, $49A7, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $4E29, $4E8A, $4E31, $4A10, $47AB, $47BC, $47BC, $47BC   ; 20-27
  dw $4CEF, $4CF3, $4CF7, $47AB, $4CF3, $4CF3, $5236, $47BC   ; 28-2F
  dw $4D9C, $4DA0, $47AB, $543F, $4CFF, $4CF3, $4A10, $4A10   ; 30-37
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 38-3F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 40-47
  dw $54CB, $5497, $47AB, $47AB, $47AB, $47BC, $47BC, $47BC   ; 48-4F
  dw $5400, $5433, $4A10, $51A6, $47AB, $47BC, $47BC, $47AB   ; 50-57
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $511F, $47AB   ; 58-5F
  dw $54D7, $54A3, $47AB, $540C, $4A72, $4AD5, $4B62, $4BC6   ; 60-67
  dw $50FF, $510F, $4D6B, $4D6F, $47BC, $47BC, $47BC, $4ECD   ; 68-6F
  dw $47AB, $4EF6, $4EA7, $4EA7, $4F3A, $4EA7, $4FBE, $4EDB   ; 70-77
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4E8A, $4A10, $4E2D   ; 78-7F

  org $5D72
tile_behaviours_5d72:
  ld a, (de)
  rst $28
  dw $54CF, $549B, $54CB, $5497, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $5404, $5437, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4A10, $510F, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4CEF, $4CF7, $511F, $47BC, $47AB, $47AB, $47BC, $47BC   ; 18-1F
  dw $4A10, $4A10, $4A10, $4CFB, $47AB, $47AB, $47BC, $47BC   ; 20-27
  dw $47AB, $47AB, $47AB, $4E8A, $4E8A, $4E8A, $4E8A, $4E8A   ; 28-2F
  dw $47AB, $47AB, $47AB, $4E8A, $4E8A, $4E8A, $4E8A, $4E8A   ; 30-37
  dw $47AB, $47AB, $47AB, $4E8A, $4E8A, $4E8A, $4E8A, $4E8A   ; 38-3F
  dw $47AB, $47AB, $47AB, $4E8A, $4E8A, $4E8A, $4E8A, $4E8A   ; 40-47
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4E8A, $4E8A, $4E8A   ; 48-4F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $4E8A, $4E8A   ; 50-57
  dw $47AB, $4DA8, $4CFB, $4DA8, $4DA8, $4A10, $4A10, $47AB   ; 58-5F
  dw $47AB, $47AB, $4CFB, $4DA8, $47BC, $47BC, $47AB, $47AB   ; 60-67
  dw $47BC, $47BC, $4E2D, $4E35, $47AB, $47AB, $4EA7, $4FBE   ; 68-6F
  dw $4E5B, $4E39, $4E31, $4EA7, $4F3A, $4FDA, $4EDB, $4F86   ; 70-77
  dw $4E8A, $47AB, $47AB, $47AB, $47AB, $47AB, $5400, $5433   ; 78-7F

  org $5E74
tile_behaviours_5e74:
  ld a, (de)
  rst $28
  dw $4CF3, $4CF7, $4CF3, $4CF7, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $4DA0, $4DA4, $4D73, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4D9C, $4DA0, $4DA4, $4CF7, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4CEF, $4CF3, $4CF7, $4CFB, $4CF7, $4D03, $4BCE, $4B6A   ; 18-1F
  dw $4E29, $4E2D, $4E31, $4E35, $4E39, $4E6F, $4A7A, $4ADD   ; 20-27
  dw $4A10, $4A10, $4A10, $4A10, $4A10, $50FF, $47AB, $4E8A   ; 28-2F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 30-37
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 38-3F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 40-47
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47BC, $47BC   ; 48-4F
  dw $54CF, $549B, $4E8A, $4CF7, $47BC, $47BC, $517E, $4E8A   ; 50-57
  dw $5404, $5437, $517E, $4A10, $47AB, $47AB, $47BC, $47BC   ; 58-5F
  dw $4A10, $47AB, $47AB, $47AB, $47AB, $47AB, $47BC, $47BC   ; 60-67
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 68-6F
  dw $4F86, $4EA7, $4EA7, $4EF6, $4EA7, $4F3A, $4FBE, $4EDB   ; 70-77
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4E8A, $47AB, $47AB   ; 78-7F

  org $5F76
tile_behaviours_5f76:
  ld a, (de)
  rst $28
  dw $54D7, $54A3, $47AB, $47AB, $47AB, $47BC, $47BC, $47BC   ; 00-07
  dw $540C, $543F, $47AB, $47AB, $47AB, $47BC, $47BC, $47BC   ; 08-0F
  dw $4D9C, $4DA0, $47AB, $47AB, $47AB, $47BC, $47BC, $47BC   ; 10-17
  dw $4BD2, $4B6E, $4CEF, $4CEF, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $4A7E, $4AE1, $4CEF, $4CEF, $4CEF, $47AB, $47BC, $47BC   ; 20-27
  dw $4A10, $4A10, $4A10, $4A10, $4A10, $47BC, $47BC, $47BC   ; 28-2F
  dw $4E29, $4E31, $4E35, $4CF7, $4CFB, $5236, $51A6, $511F   ; 30-37
  dw $47AB, $4CF3, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 38-3F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 40-47
  dw $53BB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 48-4F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 50-57
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 58-5F
  dw $4FFB, $47AB, $47AB, $47AB, $4A10, $47AB, $47BC, $47AB   ; 60-67
  dw $4FFB, $47AB, $47AB, $47AB, $4A10, $47AB, $47AB, $47BC   ; 68-6F
  dw $47AB, $47AB, $4EF6, $4FBE, $4EDB, $4F3A, $4FBE, $4EDB   ; 70-77
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $4E8A, $47AB   ; 78-7F

  org $6078
tile_behaviours_6078:
  ld a, (de)
  rst $28
  dw $4E29, $47AB, $511F, $4BD2, $4B6E, $47BC, $47BC, $47BC   ; 00-07
  dw $4CEF, $4CF3, $4CF3, $4A7E, $4AE1, $47BC, $47BC, $47BC   ; 08-0F
  dw $4D9C, $4D6B, $4CEF, $4CEF, $4CEF, $47BC, $47BC, $47BC   ; 10-17
  dw $54CF, $549B, $4A10, $4A10, $4A10, $47BC, $47BC, $47BC   ; 18-1F
  dw $5404, $5437, $47AB, $47AB, $47AB, $47BC, $47BC, $47BC   ; 20-27
  dw $4A10, $4A10, $4A10, $4A10, $51A6, $511F, $493A, $49A7   ; 28-2F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4A33, $495E, $49CB   ; 30-37
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $4950, $49BD   ; 38-3F
  dw $47AB, $47AB, $47AB, $53BB, $47AB, $47AB, $4950, $49BD   ; 40-47
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 48-4F
  dw $4BD2, $4B6E, $4BD2, $4B6E, $4BD2, $4B6E, $47AB, $47AB   ; 50-57
  dw $4A7E, $4AE1, $4A7E, $4AE1, $4A7E, $4AE1, $47AB, $47AB   ; 58-5F
  dw $4FFB, $47AB, $47AB, $4A10, $4A10, $47BC, $47BC, $47AB   ; 60-67
  dw $4FFB, $47AB, $47AB, $4A10, $4A10, $47BC, $47BC, $47AB   ; 68-6F
  dw $47AB, $47AB, $4F3A, $4EF6, $4F3A, $4FBE, $4EDB, $4EDB   ; 70-77
  dw $47AB, $47AB, $47AB, $47AB, $4E8A, $47AB, $47AB, $47AB   ; 78-7F

  org $617A
tile_behaviours_617a:
  ld a, (de)
  rst $28
  dw $4E29, $4E2D, $4E31, $4E67, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $4CF7, $4CF7, $4CF7, $47AB, $4D9C, $47BC, $47BC, $47BC   ; 08-0F
  dw $4D73, $4DA4, $4DA0, $4DA4, $47AB, $47BC, $47BC, $47AB   ; 10-17
  dw $4CEF, $4CF3, $4CF7, $47AB, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $4CF3, $4CF3, $4CF7, $4BD2, $4B6E, $4E8A, $493A, $49A7   ; 20-27
  dw $4A10, $4A10, $4A10, $4A7E, $4AE1, $511F, $495E, $49CB   ; 28-2F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4E8A, $4950, $49BD   ; 30-37
  dw $54CF, $549B, $5236, $51A6, $4E8A, $4E8A, $47BC, $47BC   ; 38-3F
  dw $5404, $5437, $4A10, $47AB, $51A6, $4A10, $47BC, $47BC   ; 40-47
  dw $54CB, $4CF3, $4CF7, $47BC, $47BC, $47BC, $47AB, $47BC   ; 48-4F
  dw $5400, $4E8A, $4E8A, $47AB, $47AB, $47AB, $47AB, $47AB   ; 50-57
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $4EF6   ; 58-5F
  dw $4FFB, $47BC, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 60-67
  dw $4FFB, $47AB, $47BC, $47AB, $47AB, $47AB, $47AB, $47AB   ; 68-6F
  dw $4FDA, $4F86, $4F3A, $4FBE, $4EA7, $4EA7, $4EA7, $4EDB   ; 70-77
  dw $47AB, $47AB, $47AB, $4E8A, $47AB, $47AB, $47AB, $47AB   ; 78-7F

  org $627C
tile_behaviours_627c:
  ld a, (de)
  rst $28
  dw $4E29, $47AB, $47AB, $47BC, $47BC, $47BC, $47AB, $47BC   ; 00-07
  dw $4CEF, $4CEF, $47AB, $47BC, $47AB, $47BC, $47AB, $47AB   ; 08-0F
  dw $4D9C, $47AB, $47AB, $47BC, $47BC, $47BC, $47AB, $47AB   ; 10-17
  dw $47AB, $47AB, $5236, $47AB, $47AB, $5236, $47AB, $47AB   ; 18-1F
  dw $4A10, $4A33, $51A6, $511F, $510F, $51A6, $513F, $5159   ; 20-27
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 28-2F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 30-37
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 38-3F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 40-47
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 48-4F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 50-57
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 58-5F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 60-67
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 68-6F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $4EDB   ; 70-77
  dw $47AB, $4E8A, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 78-7F

  org $637E
tile_behaviours_637e:
  ld a, (de)
  rst $28
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 20-27
  dw $47AB, $47AB, $47AB, $505F, $505F, $4BD2, $4B6E, $47BC   ; 28-2F
  dw $47AB, $47AB, $47AB, $505F, $47AB, $4A7E, $4AE1, $47BC   ; 30-37
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47BC, $47BC, $47BC   ; 38-3F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4A10, $4A10, $47BC   ; 40-47
  dw $4A10, $47AB, $47AB, $4A10, $4A10, $4A10, $4A10, $47AB   ; 48-4F
  dw $4CEF, $47AB, $54D7, $54A3, $47AB, $47AB, $503A, $47BC   ; 50-57
  dw $4E29, $4E31, $540C, $543F, $4E35, $4A10, $4A10, $47AB   ; 58-5F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 60-67
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 68-6F
  dw $47AB, $47AB, $47AB, $47AB, $4EA7, $4EA7, $4FBE, $4EDB   ; 70-77
  dw $47AB, $47AB, $47AB, $505F, $47AB, $47AB, $47AB, $47AB   ; 78-7F

  org $6480
tile_behaviours_6480:
  ld a, (de)
  rst $28
  dw $54D7, $54A3, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $540C, $543F, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4BCA, $4B66, $4BD2, $4B6E, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4A76, $4AD9, $4A7E, $4AE1, $4CEF, $4D9C, $47BC, $47BC   ; 18-1F
  dw $4A10, $4A10, $4A10, $47AB, $47AB, $47AB, $47AB, $47AB   ; 20-27
  dw $47AB, $4E31, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 28-2F
  dw $4A10, $47AB, $47AB, $47AB, $4A10, $4A10, $47AB, $47AB   ; 30-37
  dw $4A10, $4A10, $4A10, $47AB, $47AB, $47AB, $47AB, $47AB   ; 38-3F
  dw $47AB, $47AB, $47AB, $4A33, $4A33, $47AB, $47AB, $47AB   ; 40-47
  dw $4A10, $47AB, $47AB, $4D9C, $47AB, $47AB, $47AB, $47AB   ; 48-4F
  dw $47AB, $47AB, $47AB, $47AB, $4D9C, $47AB, $47AB, $47AB   ; 50-57
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $4A10, $47AB   ; 58-5F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 60-67
  dw $47AB, $47AB, $47AB, $47AB, $4F3A, $4FBE, $4EDB, $4EDB   ; 68-6F
  dw $4EDB, $4F60, $4EF6, $4EA7, $4EA7, $4EA7, $4EA7, $4EA7   ; 70-77
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4E2D, $4E29, $47AB   ; 78-7F

  org $6582
tile_behaviours_6582:
  ld a, (de)
  rst $28
  dw $54D7, $54A3, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $540C, $543F, $4D9C, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4BCA, $4B66, $4BD2, $4B6E, $4D6B, $47BC, $47BC, $47BC   ; 10-17
  dw $4A76, $4AD9, $4A7E, $4AE1, $51A6, $47BC, $47BC, $47BC   ; 18-1F
  dw $4CEF, $4CFF, $4D03, $47AB, $47BC, $47BC, $47BC, $47BC   ; 20-27
  dw $47AB, $47AB, $47AB, $47AB, $4CF3, $47BC, $47BC, $47BC   ; 28-2F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $5236   ; 30-37
  dw $4A10, $4A10, $4A10, $4A10, $4A10, $4A10, $4A10, $4A10   ; 38-3F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 40-47
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 48-4F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 50-57
  dw $5408, $543B, $54D3, $549F, $4E29, $4E2D, $513F, $5159   ; 58-5F
  dw $4A10, $4CF7, $4E31, $4A33, $47AB, $47AB, $4D6B, $47AB   ; 60-67
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 68-6F
  dw $4CEF, $4CEF, $4CEF, $47AB, $4E35, $4EA7, $4F3A, $4FBE   ; 70-77
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4EDB, $4E8A, $47AB   ; 78-7F

  org $6684
tile_behaviours_6684:
  ld a, (de)
  rst $28
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $4E29, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 20-27
  dw $4CEF, $4C29, $4D6B, $4D9C, $47AB, $47BC, $47BC, $47BC   ; 28-2F
  dw $4A10, $51A6, $51A6, $4CFB, $4CFB, $4CFB, $4CFF, $4D03   ; 30-37
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $5236, $47AB, $47AB   ; 38-3F
  dw $47AB, $47AB, $47AB, $47AB, $4CF7, $47BC, $4E8A, $510F   ; 40-47
  dw $54CF, $549B, $4CEF, $4CEF, $47AB, $47AB, $4E8A, $4A10   ; 48-4F
  dw $5404, $5437, $4CEF, $4CEF, $4CFB, $4E35, $4CEF, $47AB   ; 50-57
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 58-5F
  dw $4FFB, $513F, $5159, $513F, $513F, $5159, $5159, $47AB   ; 60-67
  dw $4FFB, $5159, $513F, $5159, $5159, $513F, $513F, $47AB   ; 68-6F
  dw $47AB, $47AB, $47AB, $4F60, $4EF6, $4F3A, $4FBE, $47AB   ; 70-77
  dw $47AB, $4E8A, $47AB, $47AB, $47AB, $4EDB, $47AB, $47AB   ; 78-7F

  org $6786
tile_behaviours_6786:
  ld a, (de)
  rst $28
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $4E29, $4E5F, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 20-27
  dw $4CEF, $4CEF, $4D6B, $4CF3, $47AB, $47BC, $47BC, $47BC   ; 28-2F
  dw $4A10, $51A6, $51A6, $50FF, $47BC, $513F, $5159, $47BC   ; 30-37
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 38-3F
  dw $47AB, $47AB, $47AB, $47AB, $4E8A, $4A10, $4A10, $4D9C   ; 40-47
  dw $54CF, $549B, $4CEF, $4CEF, $4CEF, $47AB, $47AB, $47AB   ; 48-4F
  dw $5404, $5437, $4CEF, $4CEF, $4CEF, $47AB, $47AB, $47AB   ; 50-57
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 58-5F
  dw $4FFB, $511F, $510F, $47AB, $4E8A, $4E8A, $47BC, $4E8A   ; 60-67
  dw $4FFB, $4E8A, $4E8A, $47AB, $47AB, $47AB, $47AB, $47BC   ; 68-6F
  dw $47AB, $4EA7, $4FDA, $4F86, $4EF6, $4F3A, $4FBE, $4EDB   ; 70-77
  dw $47AB, $4E8A, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 78-7F

  org $6888
tile_behaviours_6888:
  ld a, (de)
  rst $28
  dw $4E29, $4E2D, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $4E31, $4E35, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $47AB, $47AB, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4BD2, $4B6E, $4CEF, $47BC, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $4A7E, $4AE1, $4CEF, $4CEF, $47BC, $47BC, $47BC, $47BC   ; 20-27
  dw $4CF7, $4CF3, $4D73, $4D6F, $4CEF, $4CFB, $4D9C, $4CFB   ; 28-2F
  dw $4A10, $4E39, $5236, $4A10, $47BC, $47BC, $4DA0, $511F   ; 30-37
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 38-3F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 40-47
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 48-4F
  dw $54D3, $549F, $54D7, $54A3, $54CB, $5497, $47AB, $47AB   ; 50-57
  dw $5408, $543B, $540C, $543F, $5400, $5433, $47AB, $47AB   ; 58-5F
  dw $4E8A, $4E3D, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 60-67
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 68-6F
  dw $47AB, $47AB, $47AB, $4EA7, $4ECD, $4F3A, $4FBE, $4EDB   ; 70-77
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 78-7F

  org $698A
tile_behaviours_698a:
  ld a, (de)
  rst $28
  dw $4E29, $4E2D, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $4E31, $4E35, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4BD2, $4B6E, $4D9C, $47BC, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $4A7E, $4AE1, $4D9C, $4D9C, $47BC, $47BC, $47BC, $47BC   ; 20-27
  dw $4CEF, $4CEF, $4D6B, $4D6B, $4CEF, $4D9C, $51A6, $47BC   ; 28-2F
  dw $4A10, $4A10, $4CFB, $4CFB, $4CFB, $4CFB, $512F, $511F   ; 30-37
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 38-3F
  dw $47AB, $47AB, $53BB, $47AB, $47AB, $47AB, $47AB, $47AB   ; 40-47
  dw $47AB, $47AB, $47AB, $47AB, $493A, $49A7, $4950, $49BD   ; 48-4F
  dw $47AB, $47AB, $54D3, $549F, $495E, $49CB, $54D7, $54A3   ; 50-57
  dw $47AB, $47AB, $5408, $543B, $4950, $49BD, $540C, $543F   ; 58-5F
  dw $4FFB, $47BC, $47AB, $47BC, $47AB, $47AB, $47AB, $47AB   ; 60-67
  dw $4FFB, $47AB, $47BC, $47AB, $47BC, $47AB, $47AB, $47AB   ; 68-6F
  dw $47AB, $4EA7, $4F1F, $4F1F, $4ECD, $4F3A, $4FBE, $4EDB   ; 70-77
  dw $47AB, $5344, $47AB, $47AB, $47AB, $4E8A, $47AB, $47AB   ; 78-7F

  org $6A8C
tile_behaviours_6a8c:
  ld a, (de)
  rst $28
  dw $4E29, $4E2D, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4BD2, $4B6E, $4CF3, $4CF3, $4CF3, $47BC, $47BC, $47BC   ; 18-1F
  dw $4A7E, $4AE1, $47AB, $47AB, $47AB, $47BC, $47BC, $47BC   ; 20-27
  dw $4CF3, $4CFB, $4E35, $47AB, $4A33, $47AB, $47AB, $47BC   ; 28-2F
  dw $47AB, $47AB, $53BB, $47AB, $47AB, $4EDB, $47AB, $47AB   ; 30-37
  dw $4CEF, $4CEF, $4CEF, $4CF3, $4CF7, $4CFB, $4D03, $4A10   ; 38-3F
  dw $4A10, $4D9C, $51A6, $511F, $5236, $510F, $4A10, $4A10   ; 40-47
  dw $47AB, $47AB, $47AB, $47AB, $493A, $49A7, $4950, $49BD   ; 48-4F
  dw $47AB, $47AB, $54CB, $5497, $495E, $49CB, $54D7, $54A3   ; 50-57
  dw $47AB, $47AB, $5400, $5433, $4950, $49BD, $540C, $543F   ; 58-5F
  dw $4FFB, $47BC, $47AB, $47BC, $47AB, $47AB, $47AB, $47AB   ; 60-67
  dw $4FFB, $47AB, $47BC, $47AB, $47BC, $47AB, $47AB, $47AB   ; 68-6F
  dw $4EF6, $4EA7, $4F1F, $4F1F, $4ECD, $4F3A, $4FBE, $4EDB   ; 70-77
  dw $47AB, $47AB, $47AB, $47AB, $4E8A, $47AB, $47AB, $47AB   ; 78-7F

  org $6B8E
tile_behaviours_6b8e:
  ld a, (de)
  rst $28
  dw $4E29, $4E31, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4E6B, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4BD2, $4B6E, $4BC6, $4B66, $4BD2, $4B6E, $4BC6, $4B66   ; 18-1F
  dw $4A7E, $4AE1, $4A72, $4AD9, $4A7E, $4AE1, $4A72, $4AD9   ; 20-27
  dw $4BD2, $4B6E, $4BD2, $4B6E, $4BD2, $4B6E, $4BD2, $4B6E   ; 28-2F
  dw $4A7E, $4AE1, $4A7E, $4AE1, $4A7E, $4AE1, $4A7E, $4AE1   ; 30-37
  dw $4CEF, $4CEF, $4D03, $4CFB, $4D03, $4CFB, $47AB, $47AB   ; 38-3F
  dw $4A10, $4D9C, $51A6, $511F, $4A10, $47AB, $4E2D, $4E31   ; 40-47
  dw $47AB, $47AB, $47BC, $47BC, $4A7E, $4A7E, $47BC, $47BC   ; 48-4F
  dw $4BD2, $4B6E, $54D3, $549F, $54CB, $549B, $54D7, $54A3   ; 50-57
  dw $4A7E, $4AE1, $5408, $543B, $5400, $5437, $540C, $543F   ; 58-5F
  dw $4FFB, $47BC, $47AB, $47BC, $47AB, $47AB, $47AB, $47AB   ; 60-67
  dw $4FFB, $47AB, $47BC, $47AB, $47BC, $47AB, $47AB, $47AB   ; 68-6F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4F3A, $4FBE, $47AB   ; 70-77
  dw $47AB, $47AB, $47AB, $4EDB, $4E8A, $47AB, $47AB, $47AB   ; 78-7F

  org $6C90
tile_behaviours_6c90:
  ld a, (de)
  rst $28
  dw $4E29, $4E31, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $4E35, $4E39, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4BD2, $4B6E, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4A7E, $4AE1, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $54D3, $549F, $54D7, $54A3, $4D9C, $4DA0, $47BC, $47BC   ; 20-27
  dw $5408, $543B, $540C, $543F, $47BC, $47BC, $47BC, $47BC   ; 28-2F
  dw $47AB, $47AB, $4A10, $4A10, $4A10, $47BC, $4CFB, $4CFB   ; 30-37
  dw $4CEF, $4CFB, $4CFB, $4CFB, $4CFB, $4CEF, $47BC, $49A7   ; 38-3F
  dw $47AB, $47AB, $47AB, $4CFB, $4D6B, $47AB, $47AB, $49CB   ; 40-47
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $4A10, $49BD   ; 48-4F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $49BD   ; 50-57
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $47AB, $4CFB, $47BC   ; 58-5F
  dw $4FFB, $47BC, $47AB, $47BC, $47AB, $47AB, $47AB, $47AB   ; 60-67
  dw $4FFB, $47AB, $47BC, $47AB, $47BC, $47AB, $47AB, $47AB   ; 68-6F
  dw $47AB, $47AB, $4FBE, $4F3A, $4ECD, $4FBE, $4EDB, $4EDB   ; 70-77
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4E8A, $47AB, $47AB   ; 78-7F

  org $6D92
tile_behaviours_6d92:
  ld a, (de)
  rst $28
  dw $4E29, $4E2D, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 00-07
  dw $4E35, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 08-0F
  dw $4BD2, $4B6E, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 10-17
  dw $4A7E, $4AE1, $47BC, $47BC, $47BC, $47BC, $47BC, $47BC   ; 18-1F
  dw $5408, $543B, $54D3, $549F, $4D9C, $4DA0, $47BC, $47BC   ; 20-27
  dw $47AB, $47AB, $47AB, $4A10, $4A10, $4A10, $4A10, $4A10   ; 28-2F
  dw $4A10, $4A10, $4A10, $4A10, $4A10, $4A10, $4CFB, $4CFB   ; 30-37
  dw $4CEF, $4CFB, $4CFB, $4CFB, $4CFB, $4CEF, $4CEF, $4D6B   ; 38-3F
  dw $54D7, $54A3, $47AB, $47AB, $47AB, $47AB, $4CEF, $4CEF   ; 40-47
  dw $540C, $543F, $51A6, $47AB, $47AB, $47AB, $493A, $49A7   ; 48-4F
  dw $47AB, $47AB, $47AB, $47AB, $47AB, $4CEF, $495E, $49CB   ; 50-57
  dw $47AB, $47BC, $4CEF, $4A33, $4CF3, $47AB, $4950, $49BD   ; 58-5F
  dw $47AB, $47AB, $47AB, $4E8A, $4E8A, $47AB, $4950, $49BD   ; 60-67
  dw $47AB, $47AB, $4CFF, $4D03, $47AB, $47AB, $47BC, $47BC   ; 68-6F
  dw $47AB, $4EF6, $4FBE, $4F3A, $4ECD, $4FBE, $4EDB, $4EDB   ; 70-77
  dw $47AB, $47AB, $4E8A, $47AB, $47AB, $47AB, $47AB, $47AB   ; 78-7F
